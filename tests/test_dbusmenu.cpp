// The tray icon's menu as a tray of D-Bus status items reads it and clicks
// in it: each action's label, state and kind, which clicks reach an action,
// and the tray told of every change. The interface's methods are called as
// the bus would call them, without a bus.

#include "dbusmenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// What a tray sees of the menu's one action.
QVariantMap Seen(platform::DBusMenu& exported)
{
    platform::DBusMenuLayout layout;
    exported.GetLayout(0, -1, {}, layout);
    return layout.children.size() == 1 ? layout.children[0].properties : QVariantMap();
}
} // namespace

class TestDBusMenu : public QObject
{
    Q_OBJECT
private slots:
    void itemsAsTheTraySeesThem_data();
    void itemsAsTheTraySeesThem();
    void clicks_data();
    void clicks();
    void changesReachTheTray();
};

void TestDBusMenu::itemsAsTheTraySeesThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QVariantMap>("seen");
    QTest::newRow("plain") << "Show Tavelin" << true << true << false
                           << QVariantMap{
                                  {"label", "Show Tavelin"}, {"enabled", true}, {"visible", true}};
    QTest::newRow("mnemonic, literal & and _")
        << "&Quit && save_all" << true << true << false
        << QVariantMap{{"label", "_Quit & save__all"}, {"enabled", true}, {"visible", true}};
    // Qt disables what it hides.
    QTest::newRow("hidden") << "Snooze" << true << false << false
                            << QVariantMap{
                                   {"label", "Snooze"}, {"enabled", false}, {"visible", false}};
    QTest::newRow("disabled") << "Stop" << false << true << false
                              << QVariantMap{
                                     {"label", "Stop"}, {"enabled", false}, {"visible", true}};
    QTest::newRow("check box") << "Keep armed" << true << true << true
                               << QVariantMap{{"label", "Keep armed"},
                                              {"enabled", true},
                                              {"visible", true},
                                              {"toggle-type", "checkmark"},
                                              {"toggle-state", 1}};
    QTest::newRow("separator") << QString() << true << true << false
                               << QVariantMap{
                                      {"type", "separator"}, {"enabled", true}, {"visible", true}};
}

void TestDBusMenu::itemsAsTheTraySeesThem()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, checkable);
    QFETCH(QVariantMap, seen);
    QMenu menu;
    QAction* action = text.isEmpty() ? menu.addSeparator() : menu.addAction(text);
    action->setEnabled(enabled);
    action->setVisible(visible);
    action->setCheckable(checkable);
    action->setChecked(checkable);
    platform::DBusMenu exported(menu, nullptr);
    QCOMPARE(Seen(exported), seen);
    // One property alone, as a tray asks for it.
    platform::DBusMenuLayout layout;
    exported.GetLayout(0, -1, {"visible"}, layout);
    QCOMPARE(layout.children.at(0).properties, (QVariantMap{{"visible", visible}}));
    const int id = layout.children.at(0).id;
    QCOMPARE(exported.GetProperty(id, "label").variant(), seen.value("label"));
    QCOMPARE(exported.GetGroupProperties({id, 999}, {}).size(), 1);
}

void TestDBusMenu::clicks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("triggered");
    QTest::newRow("clicked") << true << true << "clicked" << 1;
    QTest::newRow("hovered") << true << true << "hovered" << 0;
    QTest::newRow("disabled") << false << true << "clicked" << 0;
    QTest::newRow("hidden") << true << false << "clicked" << 0;
}

// A click triggers the action once the answer has gone, from the event loop
// (Quit ends the run); only what the user could click does anything.
void TestDBusMenu::clicks()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, event);
    QFETCH(int, triggered);
    QMenu menu;
    QAction* other = menu.addAction("Show Tavelin");
    QAction* action = menu.addAction("Quit");
    action->setEnabled(enabled);
    action->setVisible(visible);
    platform::DBusMenu exported(menu, nullptr);
    platform::DBusMenuLayout layout;
    exported.GetLayout(0, -1, {}, layout);
    QSignalSpy spy(action, &QAction::triggered);
    QSignalSpy otherSpy(other, &QAction::triggered);
    exported.Event(layout.children.at(1).id, event, QDBusVariant(0), 0);
    exported.Event(12345, "clicked", QDBusVariant(0), 0);
    QCOMPARE(spy.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(spy.size(), triggered);
    QCOMPARE(otherSpy.size(), 0);
}

// A changed action is told as its properties; an added one as a new layout,
// whose revision the next GetLayout answers with.
void TestDBusMenu::changesReachTheTray()
{
    QMenu menu;
    QAction* snooze = menu.addAction("Snooze");
    platform::DBusMenu exported(menu, nullptr);
    QSignalSpy properties(&exported, &platform::DBusMenu::ItemsPropertiesUpdated);
    QSignalSpy layouts(&exported, &platform::DBusMenu::LayoutUpdated);
    platform::DBusMenuLayout layout;
    const uint before = exported.GetLayout(0, -1, {}, layout);

    snooze->setVisible(false);
    QCOMPARE(properties.size(), 1);
    const auto updated = properties.at(0).at(0).value<platform::DBusMenuItems>();
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.at(0).id, layout.children.at(0).id);
    QCOMPARE(updated.at(0).properties.value("visible"), QVariant(false));

    menu.addAction("Stop");
    QCOMPARE(layouts.size(), 1);
    const uint after = exported.GetLayout(0, -1, {}, layout);
    QVERIFY(after > before);
    QCOMPARE(layouts.at(0).at(0).toUInt(), after);
    QCOMPARE(layout.children.size(), 2);
    QCOMPARE(layout.children.at(1).properties.value("label"), QVariant("Stop"));
}

QTEST_MAIN(TestDBusMenu)
#include "test_dbusmenu.moc"
