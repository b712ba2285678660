/*
 * Checks that text reaches menus, tooltips, labels and message boxes as the characters it holds,
 * never as mnemonics or markup. The menu and tooltip helpers return a converted string, while the
 * label and message box helpers change the widget they are given. Qt Test runs a slot once for
 * each row of the _data slot named after it.
 */
#include "app/ui/PlainText.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>

using namespace kavori;

class TestPlainText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Biology"
                               << "Biology";
        QTest::newRow("ampersand doubled") << "R&D"
                                           << "R&&D";
        QTest::newRow("two ampersands") << "&&"
                                        << "&&&&";
        QTest::newRow("tab would open the shortcut column") << "a\tCtrl+Q"
                                                            << "a Ctrl+Q";
        // Each break character becomes a space of its own, so "\r\n" leaves two spaces between
        // "two" and "three".
        QTest::newRow("line breaks") << "one\ntwo\r\nthree"
                                     << "one two  three";
        QTest::newRow("markup stays text") << "<b>x</b>"
                                           << "<b>x</b>";
        QTest::newRow("empty") << ""
                               << "";
    }

    void menuText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(plainText::forMenu(text), expected);
    }

    void menuShowsAmpersand()
    {
        // What a user sees in a menu: the text without mnemonic markers.
        QAction action(plainText::forMenu(QStringLiteral("Tom & Jerry")));
        // With no icon text set, QAction derives it from the text with the markers removed, so
        // "Tom && Jerry" reads "Tom & Jerry" again.
        QCOMPARE(action.iconText(), QStringLiteral("Tom & Jerry"));
    }

    void toolTip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<b>bold</b> <img src=x>";
        // Holds both characters HTML reserves, & and <, without forming a tag.
        QTest::newRow("ampersand") << "R&D <3";
        QTest::newRow("plain") << "Essay";
    }

    void toolTip()
    {
        QFETCH(QString, text);
        const QString tip = plainText::forToolTip(text);
        // Shown as rich text, the tooltip reads exactly the original characters.
        QTextDocument doc;
        doc.setHtml(tip);
        QCOMPARE(doc.toPlainText(), text);
        QVERIFY(!tip.contains(QStringLiteral("<b>")));
    }

    void labelAndMessageBox()
    {
        QLabel label;
        plainText::setLabelText(&label, QStringLiteral("<i>x</i>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), QStringLiteral("<i>x</i>"));

        QMessageBox box;
        box.setText(QStringLiteral("<b>Couldn’t sync</b>"));
        box.setInformativeText(QStringLiteral("<a href='x'>server said</a>"));
        // Called after both texts are set, since QMessageBox makes the informative text's label
        // only when that text is given.
        plainText::makePlain(box);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        // The box's own textFormat() speaks for the main text alone; the informative text sits in
        // another label.
        for (QLabel* l : box.findChildren<QLabel*>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(TestPlainText)
#include "TestPlainText.moc"
