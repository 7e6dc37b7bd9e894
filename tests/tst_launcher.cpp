#include "Launcher.h"
#include "ShellOpener.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void extraiPasta_data();
    void extraiPasta();
    void programStartsInItsOwnFolder();
    void documentGoesToOpenerWithoutShell();
    void missingFileOpensNothing();
};

void TestLauncher::extraiPasta_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("full path") << "/apps/fundalia/fundalia.exe" << "/apps/fundalia/";
    QTest::newRow("ends in separator") << "/apps/fundalia/" << "/apps/fundalia/";
    QTest::newRow("file at the root") << "/redirecciona.htm" << "/";
    QTest::newRow("bare file name") << "fundalia.exe" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("doubled separator") << "/apps//fundalia.exe" << "/apps//";
    QTest::newRow("backslash is a plain character") << "a\\b\\c.exe" << "";
}

void TestLauncher::extraiPasta()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(ExtraiPasta(path), folder);
}

namespace {

void writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QByteArray waitForFile(const QString& path)
{
    QFile file(path);
    if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, 5000))
        return {};
    QTest::qWait(50);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

void TestLauncher::programStartsInItsOwnFolder()
{
    const QString base = TestSupport::freshFolder();
    const QString report = base + "/pwd.txt";
    QDir(base).mkdir("fundalia");
    writeScript(base + "/fundalia/fundalia.exe", "pwd > '" + report.toUtf8() + "'\n");

    AbreFicheiro(base + "//fundalia/fundalia.exe");

    QCOMPARE(waitForFile(report).trimmed(), QDir(base + "/fundalia").absolutePath().toUtf8());
}

// A fake xdg-open first on PATH stands for the desktop's opener: this
// machine has no desktop to open documents with.
void TestLauncher::documentGoesToOpenerWithoutShell()
{
    const QString base = TestSupport::freshFolder();
    const QString bin = base + "/bin";
    QDir(base).mkdir("bin");
    const QString report = base + "/opened.txt";
    writeScript(bin + "/xdg-open",
                "printf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > '" + report.toUtf8() + "'\n");
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + oldPath);

    const QString folder = base + "/it's; touch pwned; $(x)";
    QDir(base).mkpath(folder);
    const QString document = folder + "/a page \"quoted\"; rm -rf x.htm";
    QFile page(document);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    AbreFicheiro(document);
    const QList<QByteArray> lines = waitForFile(report).split('\n');
    qputenv("PATH", oldPath);

    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.at(0), QByteArray("1"));
    QCOMPARE(QString::fromUtf8(lines.at(1)), document);
    QCOMPARE(QString::fromUtf8(lines.at(2)), folder);
    QVERIFY(!QFile::exists(base + "/pwned"));
    QVERIFY(!QFile::exists(folder + "/pwned"));
}

void TestLauncher::missingFileOpensNothing()
{
    QSignalSpy asked(&ShellOpener::instance(), &ShellOpener::asked);
    const QString missing = TestSupport::freshFolder() + "/armazex/armazex.exe";
    AbreFicheiro(missing);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), missing);
    QVERIFY(!ShellOpener::instance().open(missing, {}));
}

SITOTECA_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
