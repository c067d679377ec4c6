#pragma once
// The frame of the bulk windows on the services the board found: an item
// (a discount, an active promotion) chosen in a lookup combo, the found
// services listed with the item each one carries, Asignar and Quitar on the
// selected visible rows, and a save that sends each service on its own and
// writes its answer, coloured by its code, into the row's "Mensajes" cell.
// frmServiciosDescuentos and frmServiciosPromociones are its two windows.

#include <QColor>
#include <QString>
#include <optional>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class Llamada;
class QGroupBox;
class QLabel;
class QPushButton;
class vaSpread;

class VentanaServiciosBuscados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Conexion MEMBER Conexion)
public:
    // What one window names and says.
    struct Forma {
        QString Titulo;            // design caption
        const char* Combo;         // the item combo's name
        const char* Selector;      // its picker button's name
        QString TituloSelector;    // the picker's title
        QString AyudaSelector;
        QString Marco;             // frame of the item
        QString ColumnaItem;       // the grid column holding the row's item
        const char* Busqueda;      // the search label's name
        QString Seleccione;        // "Seleccione un descuento"
        QString TituloMensajes;    // "Servicios Descuentos"
        QString Pregunta;          // the save's question
        QString Cambios;           // the leaving warning's first line
        double AnchoItem;
        double AnchoMensajes;
        bool FallaOtrosCodigos;    // an unknown answer code takes the failure colour
        QString OtroItem;          // why a row holding another item is not sent: "Lleva otra promoción"
    };

    // The flag a row is sent with: "1" when its cell holds exactly the item,
    // "0" when it is empty; none when it holds another item's text, which
    // this save leaves as it is.
    static std::optional<QString> Marca(const QString& celda, const QString& item);
    // The colour of an answer code; invalid when the cell keeps its own.
    static QColor ColorCodigo(const QString& codigo, bool fallaOtros);

    QString Empresa;
    QString Conexion;

    QGroupBox* fraItem;
    CuadroCombo* cboItems;
    QPushButton* cmdSeleccionarItem;
    QPushButton* cmdBuscar;
    QPushButton* cmdLimpiar;
    QGroupBox* fraServicios;
    vaSpread* grdServicios;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdAsignar;
    QPushButton* cmdQuitar;
    QPushButton* cmdGuardar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    void cmdBuscar_Click();
    void cmdLimpiar_Click();
    void cmdAsignar_Click();
    void cmdQuitar_Click();
    void cmdGuardar_Click();
    void cmdCancelar_Click();
    // The column of a header after the search; 0 when the grid lacks it.
    int Columna(const QString& encabezado) const;

protected:
    VentanaServiciosBuscados(QWidget* padre, const Forma& forma);
    bool Form_Load() override;
    // The item combo's list.
    virtual Llamada LlamadaItems() const = 0;
    virtual Llamada LlamadaBuscar() const = 0;
    // The save call of one row with its flag.
    virtual Llamada LlamadaAsignar(int fila, const QString& marca) const = 0;
    // Whether the user may assign, remove and save.
    virtual bool PuedeModificar() const = 0;
    // Whether a search ties the grid to its item until Limpiar.
    virtual bool FijaAlBuscar() const { return true; }
    // The item, as the combo shows it.
    QString Item() const;
    // Whether the combo's text is one of its items (the item then selected).
    bool ItemValido();
    QString Celda(const char* columna, int fila) const;
    // The search call: its leading arguments, then the board's search key
    // (null when Conexion is not a number).
    Llamada LlamadaBuscarConexion(Llamada l) const;
    // The save call of one row: company, its service and date, the item's
    // code, the flag and the user.
    Llamada LlamadaAsignarFila(const QString& procedimiento, const QString& codigo, int fila, const QString& marca) const;
    void FijarEstadoBusqueda(bool buscado);

    Forma m_forma;
    clsGrilla m_busqueda;
};
