/*
 * Tests how the launcher picks a file's folder and how it opens a file. ExtraiPasta is checked
 * against a table of paths. AbreFicheiro is checked for three outcomes: running a file as a
 * program in its own folder, handing it to the desktop opener, or doing nothing. Small shell
 * scripts stand in for the program and for xdg-open, and they write their argument count, first
 * argument and working folder to a report file that waitForFile polls. Tests that need the fake
 * opener put a private bin folder in front of PATH before the call and restore PATH after reading
 * the report.
 */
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
    void programOrDocument_data();
    void programOrDocument();
};

void TestLauncher::extraiPasta_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    // The folder is everything up to and including the last '/', so "/apps/fundalia/fundalia.exe"
    // gives "/apps/fundalia/".
    QTest::newRow("full path") << "/apps/fundalia/fundalia.exe" << "/apps/fundalia/";
    QTest::newRow("ends in separator") << "/apps/fundalia/" << "/apps/fundalia/";
    QTest::newRow("file at the root") << "/redirecciona.htm" << "/";
    // With no '/' at all, the expected folder is empty.
    QTest::newRow("bare file name") << "fundalia.exe" << "";
    QTest::newRow("empty") << "" << "";
    // Doubled separators are kept as written, not collapsed.
    QTest::newRow("doubled separator") << "/apps//fundalia.exe" << "/apps//";
    // Only '/' counts as a separator, so a path with only backslashes has no folder and gives "".
    QTest::newRow("backslash is a plain character") << "a\\b\\c.exe" << "";
}

void TestLauncher::extraiPasta()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(ExtraiPasta(path), folder);
}

namespace {

// Writes body after a "#!/bin/sh" line, then adds owner execute permission so the file can be
// started as a program.
void writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// Returns an empty array if the file is still missing or empty after 5000 ms. The extra 50 ms
// gives the script time to finish writing, because the file can be non-empty before its last line
// is written.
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
    // The script records its working folder in the report, so the comparison below shows where
    // AbreFicheiro started it.
    writeScript(base + "/fundalia/fundalia.exe", "pwd > '" + report.toUtf8() + "'\n");

    // The path has a doubled separator, yet the program must still start in the plain
    // base/fundalia folder.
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
    // Prints three lines: the argument count, the first argument and the working folder.
    writeScript(bin + "/xdg-open",
                "printf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > '" + report.toUtf8() + "'\n");
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + oldPath);

    // The folder and document names hold quotes, semicolons and "$(...)" so that any shell step
    // between AbreFicheiro and xdg-open would split or run them.
    const QString folder = base + "/it's; touch pwned; $(x)";
    QDir(base).mkpath(folder);
    const QString document = folder + "/a page \"quoted\"; rm -rf x.htm";
    QFile page(document);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    AbreFicheiro(document);
    const QList<QByteArray> lines = waitForFile(report).split('\n');
    // PATH is restored only after the report is read, so the opener's lookup has already used the
    // fake xdg-open.
    qputenv("PATH", oldPath);

    QVERIFY(lines.size() >= 3);
    // A count of 1 shows that the whole path reached xdg-open as one argument, not split at spaces
    // or quotes.
    QCOMPARE(lines.at(0), QByteArray("1"));
    QCOMPARE(QString::fromUtf8(lines.at(1)), document);
    QCOMPARE(QString::fromUtf8(lines.at(2)), folder);
    // No "pwned" file appears in either folder, so no part of the names ran as a command.
    QVERIFY(!QFile::exists(base + "/pwned"));
    QVERIFY(!QFile::exists(folder + "/pwned"));
}

void TestLauncher::missingFileOpensNothing()
{
    QSignalSpy asked(&ShellOpener::instance(), &ShellOpener::asked);
    const QString missing = TestSupport::freshFolder() + "/armazex/armazex.exe";
    AbreFicheiro(missing);
    // Even a missing file produces exactly one request, carrying the missing path as its first
    // argument.
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), missing);
    // Opening a missing path through ShellOpener directly reports failure.
    QVERIFY(!ShellOpener::instance().open(missing, {}));
}

// What the file holds decides, not its execute bit. A fake xdg-open first
// on PATH stands for the desktop's opener (there is no desktop here) and
// writes down its arguments and working folder; the programs are real: a
// built executable and a shell script.
void TestLauncher::programOrDocument_data()
{
    QTest::addColumn<QString>("name");
    // "page", "#! page", "script", "unknown script" (an interpreter that the
    // MIME database does not know), "text" (commands without "#!"), "elf",
    // "" for none
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("expected"); // "opener", "program", "nothing"

    // The "page" rows expect the opener whether or not the x bit is set.
    QTest::newRow("page") << "redirecciona.htm" << "page" << false << "opener";
    QTest::newRow("page with the x bit") << "redirecciona.htm" << "page" << true << "opener";
    QTest::newRow("#! page with the x bit") << "redirecciona.htm" << "#! page" << true << "opener";
    QTest::newRow("#! text with the x bit") << "LEIA-ME.TXT" << "#! page" << true << "opener";
    QTest::newRow("#! style sheet with the x bit") << "estilo.css" << "#! page" << true << "opener";
    QTest::newRow("text with the x bit") << "LEIA-ME" << "text" << true << "opener";
    QTest::newRow("script") << "fundalia.exe" << "script" << true << "program";
    QTest::newRow("script of an unknown interpreter") << "fundalia.exe" << "unknown script" << true << "program";
    QTest::newRow("script without the x bit") << "fundalia.exe" << "script" << false << "opener";
    QTest::newRow("executable") << "fundalia.exe" << "elf" << true << "program";
    // An ELF file named .htm still runs, so the extension does not decide.
    QTest::newRow("executable named .htm") << "armazex.htm" << "elf" << true << "program";
    // Without the x bit, even a real executable goes to the opener.
    QTest::newRow("executable without the x bit") << "fundalia.exe" << "elf" << false << "opener";
    // The empty content means no file is written at all.
    QTest::newRow("missing") << "fundalia.exe" << "" << true << "nothing";
}

void TestLauncher::programOrDocument()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(bool, executable);
    QFETCH(QString, expected);

    const QString base = TestSupport::freshFolder();
    const QString bin = base + "/bin";
    const QString site = base + "/site";
    QDir(base).mkpath("bin");
    QDir(base).mkpath("site");
    const QString opened = base + "/opened.txt";
    writeScript(bin + "/xdg-open", "printf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > '" + opened.toUtf8() + "'\n");
    const QString file = site + "/" + name;
    // The expected report below shows that the built executable writes the same started.txt lines
    // as the scripts do.
    if (content == "elf") {
        QVERIFY(QFile::copy(STARTED_FIXTURE, file));
    } else if (!content.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // started.txt is a relative path, so it lands in the program's working folder; it is later
        // looked for in site, which proves the program ran there.
        const QByteArray report = "printf '%s\\n' \"$#\" \"$(pwd)\" > started.txt\n";
        if (content == "script")
            out.write("#!/bin/sh\n" + report);
        else if (content == "unknown script")
            out.write("#!/usr/bin/env -S sh\n" + report);
        else if (content == "text")
            out.write("touch ran.txt\n");
        else if (content == "#! page")
            out.write("#!/bin/sh\ntouch ran.txt\n<html><body>Sitoteca</body></html>\n");
        else
            out.write("<html><body>Sitoteca</body></html>\n");
    }
    // Permissions are set only when a file was made: owner read and write always, execute only
    // when the row asks for it.
    if (!content.isEmpty()) {
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser;
        if (executable)
            permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
        QVERIFY(QFile::setPermissions(file, permissions));
    }
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + oldPath);
    AbreFicheiro(file);
    const QString report = expected == "program" ? site + "/started.txt" : opened;
    // For "nothing" no report will ever appear, so the test waits a fixed 500 ms and the comma
    // expression yields an empty array.
    const QByteArray seen = expected == "nothing" ? (QTest::qWait(500), QByteArray()) : waitForFile(report);
    qputenv("PATH", oldPath);

    // The opener gets one argument, the full file path, and runs in site; a program gets no
    // arguments and also runs in site.
    if (expected == "opener")
        QCOMPARE(seen, QByteArray("1\n" + file.toUtf8() + "\n" + site.toUtf8() + "\n"));
    else if (expected == "program")
        QCOMPARE(seen, QByteArray("0\n" + site.toUtf8() + "\n"));
    // Exactly one report may exist, matching the expected outcome.
    QCOMPARE(QFile::exists(opened), expected == "opener");
    QCOMPARE(QFile::exists(site + "/started.txt"), expected == "program");
    // ran.txt never appears, so the shell lines in "text" and "#! page" content were never
    // executed.
    QVERIFY(!QFile::exists(site + "/ran.txt"));
}

SITOTECA_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
