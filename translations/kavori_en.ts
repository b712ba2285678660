<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdminRules</name>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n active</numerusform>
            <numerusform>%n active</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n shown</numerusform>
            <numerusform>%n shown</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%n minute on %1</numerusform>
            <numerusform>%n minutes on %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>%n day streak</numerusform>
            <numerusform>%n day streak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>freeze</numerusform>
            <numerusform>freezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>This uses 1 of your %n available streak freeze to protect your current %1-day streak.</numerusform>
            <numerusform>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>of %n day</numerusform>
            <numerusform>of %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n freeze available</numerusform>
            <numerusform>%n freezes available</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n notebook</numerusform>
            <numerusform>%n notebooks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n notebook hasn’t reached your account yet.</numerusform>
            <numerusform>%n notebooks haven’t reached your account yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n change hasn’t reached your account yet.</numerusform>
            <numerusform>%n changes haven’t reached your account yet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>Exam %nd</numerusform>
            <numerusform>Exam %nd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>In %nd</numerusform>
            <numerusform>In %nd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n-day streak</numerusform>
            <numerusform>%n-day streak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n task is past due.</numerusform>
            <numerusform>%n tasks are past due.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::AdminView</name>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n shown</numerusform>
            <numerusform>%n shown</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n parked</numerusform>
            <numerusform>%n parked</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>Card %1 of %2 · Interval %nd</numerusform>
            <numerusform>Card %1 of %2 · Interval %nd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>Last %n week</numerusform>
            <numerusform>Last %n weeks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>%n total</numerusform>
            <numerusform>%n total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>Generated %n new backup code.</numerusform>
            <numerusform>Generated %n new backup codes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n open</numerusform>
            <numerusform>%n open</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n open</numerusform>
            <numerusform>%n open</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n task has sync conflicts</numerusform>
            <numerusform>%n tasks have sync conflicts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%nd</numerusform>
            <numerusform>%nd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%nd ago</numerusform>
            <numerusform>%nd ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n new</numerusform>
            <numerusform>%n new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n duplicate skipped</numerusform>
            <numerusform>%n duplicate skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>Import %n task</numerusform>
            <numerusform>Import %n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n left</numerusform>
            <numerusform>%n left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>You finished the %n task on your Today list.</numerusform>
            <numerusform>You finished all %n tasks on your Today list.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%nd to %1</numerusform>
            <numerusform>%nd to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n-day streak</numerusform>
            <numerusform>%n-day streak</numerusform>
        </translation>
    </message>
</context>
</TS>
