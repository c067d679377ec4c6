#pragma once
// What the guard-shift board and the template list share: the company and
// office filter, the list grid with its search and commands, its columns,
// its filling from a grid procedure's answer, the row read, the
// void/reactivate button and call, and the design switches.

#include <QString>
#include <initializer_list>
#include <utility>

#include "ui/Ventana.h"

class ClsAplicacion;
class CuadroCombo;
class FiltroGuardias;
class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

class ListaGuardias : public Ventana {
    Q_OBJECT
public:
    ~ListaGuardias() override;

    CuadroCombo* cboEmpresa;
    QCheckBox* chkTodasEmpresas;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cboOfiTrafico;
    QLabel* lblOfiTrafico;
    QCheckBox* chkTodasAgencias;
    QPushButton* cmdSeleccionarOficinaTrafico;
    QPushButton* cmdBuscar = nullptr;
    QLabel* lblBusqueda = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdModificar = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QPushButton* cmdAnular = nullptr;
    QPushButton* cmdCancelar = nullptr;

    bool PermiteCambiarOfiTrafico() const;
    // "Anula&r" for an active row, "Activa&r" for a voided one (fila 0: the active row).
    void ActualizarBotonAnular(int fila = 0);

protected:
    // What tells one list from the other.
    struct Forma {
        int ColId;
        int ColAnulado;
        QString Nombre;      // what a row is: "guardia", "plantilla"
        QString Anular;      // the procedure that voids and reactivates a row
        // Voiding on an empty list tells this (then a hidden active row is
        // voided too); with none, a shown active row is asked for.
        QString SinFilas;
    };
    // Makes the filter's controls, titled for the pickers as the window.
    ListaGuardias(QWidget* padre, const QString& titulo, const Forma& forma);

    // The list grid, its search label and "Agregar" and "Modificar".
    vaSpread* CrearGrilla(const char* nombre);
    // The list over the grid with its commands and "Volver" (cmdCancelar): a
    // row left updates the void button, a double click consults, "Agregar",
    // "Modificar" and "Consultar" open the editor, "Anular" voids or
    // reactivates.
    void UnirLista(std::initializer_list<QPushButton*> comandos);
    // Before the design: the search on column 1, the office fixed.
    void PrepararLista();

    virtual void Buscar() = 0;
    virtual void AbrirEditor(int tipoOperacion) = 0;

    // The design's controls and switches: the office may change, then
    // "PermiteModificar" for adding, modifying and voiding, then each of
    // resto in order, while the answer has them.
    void AplicarDiseno(const QString& procedimiento, std::initializer_list<std::pair<const char*, QPushButton*>> resto);
    // Headers and widths (0: hidden) from column 1 on, the hidden columns,
    // the voided column as a check box and the centred columns.
    void PrepararColumnas(int columnasTotales, int filas, std::initializer_list<std::pair<const char*, double>> columnas,
                        std::initializer_list<int> ocultas, std::initializer_list<int> centradas);
    // The rows of the answer just read (its columns in grid order; the user's
    // trimmed), the search run again empty, the cells locked and the first active.
    void Llenar(bool hay, std::initializer_list<const char*> columnas, int colAltaUsuario);
    // The active row's text in a column; empty with no row.
    QString Dato(int columna) const;
    // A row is active and shown, and (rechazarAnulada) not voided.
    bool ValidarFila(bool rechazarAnulada);
    // Asks, voids or reactivates the active row and searches again (not
    // after a failed call).
    void AnularFila();
    // Searches again after a command, the same row chosen (or none).
    void Releer();

    FiltroGuardias* Filtro;
    ListaCatalogo* Lista = nullptr;

private:
    Forma m_forma;
    vaSpread* m_grilla = nullptr;
};
