#pragma once
// What the departure-control lists share (the board, an area's list, the
// alcohol-test forms and the wall board): the server's present moment, the
// range fields with their "=" button, the company and head-office filters
// (FiltrosControlesSalida), the grid with its typed search, and the filling
// of the grid from a list procedure's answer.

#include <QDateTime>
#include <QList>
#include <functional>
#include <initializer_list>
#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class FiltrosControlesSalida;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class clsGrilla;
class fpDateTime;
class vaSpread;

class ListaControlesSalida : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QDateTime DiaHoraActual MEMBER DiaHoraActual)
public:
    ~ListaControlesSalida() override;

    QDateTime DiaHoraActual;

    fpDateTime* txtFechaDesde = nullptr;
    fpDateTime* txtHoraDesde = nullptr;
    fpDateTime* txtFechaHasta = nullptr;
    fpDateTime* txtHoraHasta = nullptr;
    QPushButton* cmdIgual = nullptr;
    CuadroCombo* cboEmpresa = nullptr;
    QPushButton* cmdSeleccionarEmpresa = nullptr;
    QCheckBox* chkTodasEmpresas = nullptr;
    // The head-office combo and its picker; null where the head office is shown read-only.
    CuadroCombo* cboCabTrafico = nullptr;
    QPushButton* cmdSeleccionarCabeceraTrafico = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QFrame* panBusqueda = nullptr;
    QLabel* lblBusqueda = nullptr;
    vaSpread* grd = nullptr;

protected:
    using Ventana::Ventana;

    // The from and to date and hour fields and "=".
    void CrearFechas();
    // The framed "Búsqueda:" line (its label bold) and the grid under it.
    void CrearBusqueda();
    // The filters over the fields made (titled as the window) and the grid's
    // typed search: excluidas are button columns whose header does not pick
    // the search column; despues runs after each click and key; elegir, when
    // given, is the list's choice of its active row (Enter, a double click).
    void UnirFiltros(const QList<int>& excluidas = {}, const std::function<void()>& despues = {},
                     const std::function<void()>& elegir = {});

    // What a cell takes: the value may be changed; false when the cell was
    // written otherwise (a colour, say) and the text is not put.
    using Celda = std::function<bool(int col, int fila, QString& valor)>;
    // Fills the grid, drawing off, with the rows of the answer just read: one
    // column per field in order (the bus's company, "IntEmpresa", trimmed),
    // each cell through celda and each row then through porFila; then the
    // search shows every row. The window draws it again when it is done.
    void Llenar(bool hay, std::initializer_list<const char*> campos, const Celda& celda = {},
                const std::function<void(int)>& porFila = {});

    std::unique_ptr<clsGrilla> m_busqueda;
    FiltrosControlesSalida* m_filtros = nullptr;
};
