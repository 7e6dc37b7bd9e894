#pragma once

#include <QImage>

// Every picture of the program. Each function paints one file's picture at
// its final size; main.cpp reduces the colours where needed and saves it.
namespace Artwork {

// Picture buttons.
QImage buttonSites();
QImage buttonOfertas();
QImage buttonFecha();
QImage buttonPesquisa();
QImage buttonSeleccoes();
QImage buttonApaga();
QImage buttonNovo();
QImage buttonConfirme();
QImage buttonFechaLista();
QImage buttonSeleccao();
QImage buttonFechaSeleccoes();

// Icons and pointers (32x32 unless a size is given).
QImage programIcon(int size);
QImage cursorGlasses();
QImage cursorDoor();
QImage cursorBlank();
QImage cursorCard();
QImage seleccoesIcon();

// Home screen.
QImage skin();
QImage start();
QImage exitBall(const QColor& ground);

// The six works of the showcase.
QImage workTamiro();
QImage workBessul();
QImage workOndira();
QImage workIlvana();
QImage workArranhado();
QImage workGervo();

// Agenda panel.
QImage agendaBackground();
QImage webscreenPlaceholder();
QImage pictureBoxBackground();

// Farewell window.
QImage farewellBackground();
QImage logo();

// Pictures of the software catalogue.
QImage productFundalia();
QImage productArmazex();
QImage productSitoteca();
QImage productVextro();
QImage productKalmo();

} // namespace Artwork
