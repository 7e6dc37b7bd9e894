-- The keys of the delivered rows, as the program computes them (TextKey):
-- the name's base letters, char(1), and the case-folded name. A test checks
-- that they are the program's own, so a row added to rows.sql needs its key
-- here too.

BEGIN;

UPDATE Seleccoes SET Nome_key = 'fundalia' || char(1) || 'fundalia' WHERE Nome = 'Fundalia';
UPDATE Seleccoes SET Nome_key = 'armazex' || char(1) || 'armazex' WHERE Nome = 'Armazex';
UPDATE Seleccoes SET Nome_key = 'sitoteca' || char(1) || 'sitoteca' WHERE Nome = 'Sitoteca';
UPDATE Seleccoes SET Nome_key = 'vextro' || char(1) || 'vextro' WHERE Nome = 'Vextro';
UPDATE Seleccoes SET Nome_key = 'kalmo' || char(1) || 'kalmo' WHERE Nome = 'Kalmo';

UPDATE Fichas SET NomeSite_key = 'receitas da avo alice' || char(1) || 'receitas da avó alice' WHERE NomeSite = 'Receitas da Avó Alice';
UPDATE Fichas SET NomeSite_key = 'caminhos de portugal' || char(1) || 'caminhos de portugal' WHERE NomeSite = 'Caminhos de Portugal';
UPDATE Fichas SET NomeSite_key = 'ceu nocturno' || char(1) || 'céu nocturno' WHERE NomeSite = 'Céu Nocturno';
UPDATE Fichas SET NomeSite_key = 'livraria tinta azul' || char(1) || 'livraria tinta azul' WHERE NomeSite = 'Livraria Tinta Azul';
UPDATE Fichas SET NomeSite_key = 'clube de xadrez do lumiar' || char(1) || 'clube de xadrez do lumiar' WHERE NomeSite = 'Clube de Xadrez do Lumiar';

COMMIT;
