#pragma once
// The catalogue list of the windows: a grid of the catalogue's rows with its
// type-ahead search ("Búsqueda:" and the typed text under the grid; a header
// click makes its column the searched one, a header double click sorts by
// it, typed keys search), the command buttons under it (Agregar, Modificar,
// Consultar, Anular...) and "Volver" at the right, which closes the window.
// An "Anular" button follows the "Anulado" column of the row entered: it
// reads "Ac&tivar" on a cancelled row. A detail grid may stand beside the list.
//
//   Lista = std::make_unique<ListaCatalogo>(this, ListaCatalogo::Controles{
//       .Grilla = grdCaracteristica, .Busqueda = lblBusqueda,
//       .Comandos = {cmdAgregar, cmdModificar, cmdConsultar, cmdAnular}, .Anular = cmdAnular,
//       .Volver = cmdVolver});
//   Formulario::Poner(this, Formulario::Columna({fraBusqueda, Lista->Capa()}));
//
// The controls are the window's own (named as its Part names them); the
// window connects what its commands do.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "Formulario.h"

class QLabel;
class QPushButton;
class clsGrilla;
class vaSpread;

class ListaCatalogo : public QObject {
    Q_OBJECT
public:
    struct Controles {
        vaSpread* Grilla = nullptr;
        QLabel* Busqueda = nullptr;           // the typed text
        QLabel* TituloBusqueda = nullptr;     // "Búsqueda:"; made when the window names none
        QList<QPushButton*> Comandos;         // the button row's left, in order
        QPushButton* Anular = nullptr;        // one of the commands
        QPushButton* Volver = nullptr;        // the button row's right
        vaSpread* Detalle = nullptr;          // beside the list
        // The headers of the columns that name a row's record (its key).
        QStringList Clave;
    };

    ListaCatalogo(QWidget* ventana, const Controles& controles);
    ~ListaCatalogo() override;

    const Controles& Partes() const { return m_controles; }
    clsGrilla& Buscador() { return *m_buscador; }

    // The grid over its search line (the detail beside it), and the button
    // row; Capa is both, the list taking the room.
    Formulario::Elemento Lista() const;
    Formulario::Elemento Botones() const;
    Formulario::Elemento Capa() const;

    // The search joined to the grid and its label, on that column (the
    // window's load calls it: the grid is loaded afterwards).
    void PrepararBusqueda(int columna = 1);
    // Runs after a typed key and after a sort (what hangs on the active row).
    void DespuesDeBuscar(const std::function<void()>& despues) { m_despues = despues; }

    // A column's text at a row; empty when the list has no rows.
    QString Dato(const QString& columna, int fila) const;
    QString DatoActivo(const QString& columna) const;
    // Whether a row is shown (the list has rows and the search left one).
    bool HayFilaVisible() const;
    // The row the commands act on; 0 when the list has none or none is chosen.
    int FilaElegida() const;
    // Reads the list again through recargar (a window's command changed it),
    // keeping the chosen record by the key columns (vaSpread::Recargar):
    // that record's row, or none; the Anular button follows it.
    bool Recargar(const std::function<void()>& recargar);
    // Whether the row is cancelled ("1" in "Anulado").
    bool Anulada(int fila) const;

    // The Anular button's caption and picture for a cancelled row or an active one.
    static void ActualizarBotonAnular(QPushButton* boton, bool anulado);
    // The Anular button follows the row entered; a press calls accion(true)
    // to cancel an active row, accion(false) to activate a cancelled one.
    void ConectarAnular(const std::function<void(bool)>& accion);
    // The button after a load: the chosen row's state (the first row's after
    // a search, "Anular" when none is chosen).
    void RefrescarAnular();

private:
    Controles m_controles;
    std::unique_ptr<clsGrilla> m_buscador;
    std::function<void()> m_despues;
};
