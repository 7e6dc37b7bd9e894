// Stores cards one by one into the database named on the command line and
// prints the number of each card once its store has returned, until killed.

#include "Database.h"
#include "TableView.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Database database;
    TableView view;
    if (!database.open(QString::fromLocal8Bit(argv[1])) || !view.open(&database, QStringLiteral("Fichas")))
        return 1;
    for (int i = 0; i < 1000000; ++i) {
        if (!view.AddNew() || !view.setField(QStringLiteral("NomeSite"), QStringLiteral("burst-%1").arg(i))
            || !view.setField(QStringLiteral("Comentario"), QString(2000, QLatin1Char('x'))) || !view.Update())
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
