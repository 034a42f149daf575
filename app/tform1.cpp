/*
 * Builds the fixed-size main window, switches its six pages and runs the load and save sequences.
 * The constructor creates the frame and tab strip first, then the pages, and loads last, because
 * the data goes into the finished controls. A tab change hides every panel and shows the one at
 * the tab's index. Closing the window goes through FormClose and SaveForSessionEnd to SaveAll; the
 * flags closed and saving keep a save from repeating after the close or nesting.
 */
#include "tform1.h"

#include "artwork.h"
#include "platform/opendialog.h"
#include "platform/platform.h"
#include "storage/datafiles.h"
#include "tabstrip.h"
#include "textfit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <functional>

namespace
{
constexpr int ClientWidth = 553;
constexpr int ClientHeight = 266;

struct TabPage {
    const char* text;
    const char* caption;
};
// The order must match the panels array in TabControl1Change: index 3 gives both this caption and
// Panel3.
constexpr std::array<TabPage, 6> Tabs = {{
    {"Student Information", "Tavelin >> Student Information"},
    {"Time Table", "Tavelin >> Time Table"},
    {"Note Taker", "Tavelin >> Note Taker"},
    {"Home Work Reminder", "Tavelin >> Home Work Reminder"},
    {"Alarm Clock", "Tavelin >> Alarm Clock"},
    {"About", "Tavelin >> About"},
}};

// A load step that raises must not cost the steps after it.
void RunStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        // Called inside the handler because it is passed no exception: only here is there still a
        // current one.
        platform::ShowCurrentError();
    }
}
} // namespace

// Children are created in stacking order: a later one lies above an earlier
// one. Button8 therefore shows on the first three pages and is covered by the
// last three.
TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    buildFrame();
    buildNotePage();
    buildStudentPage();
    buildTimeTablePage();
    buildTray();
    buildAlarmPage();
    buildHomeworkPage();
    buildAboutPage();
    buildAccessibility();
    ShrinkCaptionsToFit(this);
    FormCreate();
}

// Saves nothing, so FormClose has to run earlier; child controls are deleted through their Qt
// parent.
TForm1::~TForm1() = default;

void TForm1::buildFrame()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavelin"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setWindowIcon(AppIcon());
    // Must follow setFixedSize, since rect() supplies the half size: 553 by 266 gives an offset of
    // (276, 132).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    TabControl1 = new TabStrip(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setGeometry(0, 0, 553, 265);
    for (const TabPage& tab : Tabs)
        TabControl1->addTab(new QWidget, QString::fromLatin1(tab.text));
    // Connected after the tabs are added: the first addTab already emits currentChanged, and the
    // handler would then call hide() on panels that are still null.
    connect(TabControl1, &QTabWidget::currentChanged, this, &TForm1::TabControl1Change);

    OpenDialog1 = new platform::OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Filter = QStringLiteral("BMP Images|*.bmp");

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The alarm page starts it, aimed at the next second boundary.
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

QFrame* TForm1::buildPanel(const char* name)
{
    // The parent is the form, not the tab's own empty widget, so the panel stacks above the
    // earlier TabControl1.
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    // 24 + 241 = 265, the strip's bottom edge.
    panel->setGeometry(0, 24, 553, 241);
    // Opaque, so a page covers whatever lies under it.
    panel->setAutoFillBackground(true);
    return panel;
}

void TForm1::FormCreate()
{
    LoadAll();
}

void TForm1::LoadAll()
{
    SetAboutText();
    storage::SetProgramDirectory(platform::ExecutablePath());
    RunStep([this] { LoadStudentInfo(); });
    RunStep([this] { LoadNotes(); });
    RunStep([this] { LoadHomework(); });
    RunStep([this] { LoadAlarmTimes(); });
    RunStep([this] { LoadAlarmFile(); });

    // The first tab is current without the handler having run, so the starting page is set by
    // hand.
    for (QFrame* panel : {Panel1, Panel2, Panel3, Panel4, Panel5})
        panel->hide();
    Panel0->show();
}

void TForm1::SaveAll()
{
    RunStep([this] { SaveStudentInfo(); });
    RunStep([this] { SaveNotes(); });
    RunStep([this] { SaveHomework(); });
    RunStep([this] { SaveAlarmTimes(); });
    RunStep([this] { SaveAlarmFile(); });
}

void TForm1::FormClose()
{
    if (closed)
        return;
    // A session-end save leaves closed false, so after a cancelled shutdown this still saves later
    // changes.
    SaveForSessionEnd();
    closed = true;
}

void TForm1::SaveForSessionEnd()
{
    // A termination request can arrive while a save-failure box of this save
    // runs its own event loop; that one must not start a second save.
    if (saving)
        return;
    saving = true;
    SaveAll();
    // Reached even when a save step throws, as RunStep catches it.
    saving = false;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    // Emitted after the save, so whoever ends the run on this signal does so with the save steps
    // already run.
    emit windowClosed();
}

void TForm1::TabControl1Change()
{
    const std::array<QFrame*, 6> panels = {Panel0, Panel1, Panel2, Panel3, Panel4, Panel5};
    for (QFrame* panel : panels)
        panel->hide();
    const int index = TabControl1->currentIndex();
    // currentIndex() is -1 when there is no current tab; all panels then stay hidden and the title
    // is kept.
    if (index < 0 || index >= int(panels.size()))
        return;
    panels[size_t(index)]->show();
    setWindowTitle(QString::fromLatin1(Tabs[size_t(index)].caption));
}
