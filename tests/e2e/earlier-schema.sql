-- The schema of "Agenda.mdb" as earlier builds made it (user_version 0,
-- NOCASE indexes), for the session that checks its upgrade.

CREATE TABLE Fichas (
    NomeSite   TEXT NOT NULL CHECK (NomeSite <> ''),
    EndWeb     TEXT,
    Email      TEXT,
    Assunto    TEXT,
    Comentario TEXT,
    Razoavel   INTEGER NOT NULL DEFAULT 0 CHECK (Razoavel IN (0, 1)),
    Bom        INTEGER NOT NULL DEFAULT 0 CHECK (Bom IN (0, 1)),
    Excelente  INTEGER NOT NULL DEFAULT 0 CHECK (Excelente IN (0, 1)),
    Screenshot BLOB
);
CREATE UNIQUE INDEX PrimaryKey ON Fichas (NomeSite COLLATE NOCASE);

CREATE TABLE Seleccoes (
    Nome     TEXT,
    Descreve TEXT,
    Imagem   BLOB
);
CREATE INDEX IndNSoft ON Seleccoes (Nome COLLATE NOCASE);
