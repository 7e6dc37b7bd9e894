-- "Agenda.mdb": the site cards and the makers' software catalogue.
--
-- Names compare without regard to letter case for every letter (Unicode
-- case folding), accents kept distinct, and sort with accented letters
-- beside their base letters. SQLite's NOCASE folds A-Z only, and a
-- collation of the program's own would make the file unusable to other
-- SQLite programs, so the program keeps each name's key beside it in
-- "<column>_key" and the indexes are over the keys: plain text compared
-- byte by byte, so the sqlite3 tool reads, checks and writes this file.
-- A row written by another program without its key (NULL) is still shown
-- and found by the program.
--
-- user_version 1: keys in "<column>_key". A file of version 0 (NOCASE
-- indexes) is upgraded by the program at its first open.

PRAGMA user_version = 1;

CREATE TABLE Fichas (
    NomeSite   TEXT NOT NULL CHECK (NomeSite <> ''),
    EndWeb     TEXT,
    Email      TEXT,
    Assunto    TEXT,
    Comentario TEXT,
    Razoavel   INTEGER NOT NULL DEFAULT 0 CHECK (Razoavel IN (0, 1)),
    Bom        INTEGER NOT NULL DEFAULT 0 CHECK (Bom IN (0, 1)),
    Excelente  INTEGER NOT NULL DEFAULT 0 CHECK (Excelente IN (0, 1)),
    Screenshot BLOB,
    NomeSite_key TEXT
);
CREATE UNIQUE INDEX PrimaryKey ON Fichas (NomeSite_key);

CREATE TABLE Seleccoes (
    Nome     TEXT,
    Descreve TEXT,
    Imagem   BLOB,
    Nome_key TEXT
);
CREATE INDEX IndNSoft ON Seleccoes (Nome_key);
