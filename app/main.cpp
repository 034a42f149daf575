#include "application.h"
#include "systemservices.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    platform::SystemServices services;
    return app.run(services);
}
