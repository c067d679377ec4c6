#pragma once
// The candidate list of the pre-link pickers (a second service, a second
// model): the rows the server offers, green when the candidate uses the
// first one's seat map and pink when it does not, with type-ahead search on
// the keys, a header click choosing the search column and a header double
// click sorting. Enter, a double click on a row and the picker's accept
// button all come to Elegida, which answers the row to take or says why none.
//
//   GrillaCandidatos candidatos(grdServicios, lblBusqueda);
//   candidatos.AlAceptar = [this] { cmdAceptar_Click(); };
//   candidatos.AlCambiarFila = [this](int fila) { CargarCaminos(fila); };
//   ... load the grid ...
//   candidatos.Formatear(empresaPlano, codigoPlano);
//   if (const int fila = candidatos.Elegida()) ...

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Llamada;
class QLabel;
class clsGrilla;
class vaSpread;

class GrillaCandidatos {
public:
    GrillaCandidatos(vaSpread* grilla, QLabel* lblBusqueda);
    ~GrillaCandidatos();
    GrillaCandidatos(const GrillaCandidatos&) = delete;
    GrillaCandidatos& operator=(const GrillaCandidatos&) = delete;

    static QColor ColorCompatible() { return QColor(209, 253, 208); }
    static QColor ColorIncompatible() { return QColor(255, 217, 215); }

    // After a load: "Plano Micro" at least 10 wide and "Nro. Orden" 9, "Hora"
    // blue and bold, "Ori" and the column after it blue, drawing on, every
    // row green when its "EmpresaDist" and trimmed "Plano Micro" are the
    // first one's seat map and pink otherwise; then every row shown, the
    // search on column 2 with no text.
    void Formatear(const QString& empresaPlano, const QString& codigoPlano);
    // The row to accept: the active row, when it is shown and green. 0 after
    // the message of why there is none.
    int Elegida() const;
    // The server's check of a choice: no row, or Error "0", lets it pass;
    // another Error is shown with its Mensaje and refuses it, and so does a
    // failed call (the driver's error shown).
    static bool Verificar(const Llamada& llamada);
    // A cell of a row by its column's header; empty when there is none.
    QString Celda(const QString& columna, int fila) const;

    clsGrilla& Busqueda() { return *m_busqueda; }

    std::function<void()> AlAceptar;
    // The cursor went onto another data row.
    std::function<void(int fila)> AlCambiarFila;

private:
    vaSpread* m_grilla;
    std::unique_ptr<clsGrilla> m_busqueda;
    QObject m_contexto;   // owns the grid's connections
};
