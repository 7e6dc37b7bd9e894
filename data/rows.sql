-- The rows of the delivered "Agenda.mdb". Pictures are read from images/
-- (the sqlite3 tool's readfile(), run in this folder).

BEGIN;

INSERT INTO Seleccoes (Nome, Descreve, Imagem) VALUES
('Fundalia',
'Fundalia cria fundos para o ambiente de trabalho a partir das suas fotografias e desenhos.
Escolha uma imagem, acerte as cores e o enquadramento, junte-lhe um texto ou uma moldura
e guarde o resultado no tamanho exacto do seu ecrã.
Traz uma colecção de texturas e padrões prontos a usar.',
readfile('images/fundalia.png')),
('Armazex',
'Armazex faz a gestão das existências de uma loja ou de um pequeno armazém.
Regista as entradas e as saídas de cada artigo, avisa quando um artigo desce abaixo do mínimo
e prepara as listas de encomenda aos fornecedores.
Imprime o inventário por secção, por fornecedor ou por data.',
readfile('images/armazex.png')),
('Sitoteca',
'Sitoteca é a sua agenda de sítios da Internet.
Guarde de cada sítio o nome, o endereço, o e-mail do responsável, o assunto e os seus comentários,
dê-lhe uma classificação e junte-lhe uma imagem da página.
Encontre qualquer ficha pelo nome num instante.',
readfile('images/sitoteca.png')),
('Vextro',
'Vextro é um curso de hardware em CD-ROM, do processador à placa gráfica.
Em lições ilustradas e animações mostra como se monta, se configura e se actualiza um computador pessoal.
Cada capítulo termina com exercícios e um pequeno teste de avaliação.
Para estudantes e para quem quer perder o medo de abrir o computador.',
readfile('images/vextro.png')),
('Kalmo',
'Kalmo é uma obra multimédia dedicada ao espaço.
Uma viagem pelo sistema solar, com imagens, música original e narração,
das crateras da Lua aos anéis de Saturno.
Para ver e ouvir com calma, em casa ou na sala de aula.',
readfile('images/kalmo.png'));

INSERT INTO Fichas (NomeSite, EndWeb, Email, Assunto, Comentario, Razoavel, Bom, Excelente) VALUES
('Receitas da Avó Alice', 'www.receitasdaavoalice.pt', 'geral@receitasdaavoalice.pt',
 'Culinária tradicional portuguesa',
 'Receitas de todo o país, do cozido à portuguesa ao pão-de-ló de Ovar, explicadas passo a passo e com fotografias.
Boa secção de doces conventuais.',
 0, 0, 1),
('Caminhos de Portugal', 'www.caminhosdeportugal.pt', 'info@caminhosdeportugal.pt',
 'Percursos pedestres',
 'Trilhos marcados em todas as regiões, com mapas, distâncias e grau de dificuldade.
Faltam fotografias de alguns percursos do Alentejo.',
 0, 1, 0),
('Céu Nocturno', 'www.ceunocturno.pt', 'contacto@ceunocturno.pt',
 'Astronomia amadora',
 'Efemérides do mês, guias para observar os planetas a olho nu e um fórum de astrónomos amadores.',
 0, 1, 0),
('Livraria Tinta Azul', 'www.tintaazul.pt', 'encomendas@tintaazul.pt',
 'Livros em segunda mão',
 'Catálogo grande e preços baixos, mas as encomendas demoram a chegar.',
 1, 0, 0),
('Clube de Xadrez do Lumiar', 'www.xadrezlumiar.pt', 'secretaria@xadrezlumiar.pt',
 'Xadrez',
 'Calendário de torneios, aulas para principiantes e partidas comentadas pelos sócios.',
 0, 1, 0);

COMMIT;
