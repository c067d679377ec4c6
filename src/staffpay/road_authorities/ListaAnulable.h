#pragma once
// The frame of the code catalogues of the settlements (receipt types, road
// authorities): every row, annulled ones too, with the type-ahead search;
// add and modify through an editor, annul and activate the active row (the
// button follows its "Anulado"), print, and the four rights the cash window
// passes. Each catalogue gives its texts, its calls and its editor.

#include <QPointer>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class ListaCatalogo;
class Llamada;
class QLabel;
class QPushButton;
class vaSpread;
namespace Plataforma { class ControlReporte; }

class ListaAnulable : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(bool PermisoAlta MEMBER PermisoAlta)
    Q_PROPERTY(bool PermisoMod MEMBER PermisoMod)
    Q_PROPERTY(bool PermisoImp MEMBER PermisoImp)
    Q_PROPERTY(bool PermisoAnu MEMBER PermisoAnu)
public:
    ~ListaAnulable() override;

    QPointer<QObject> ObjetoCrystal;
    bool PermisoAlta = false, PermisoMod = false, PermisoImp = false, PermisoAnu = false;

    vaSpread* Grilla = nullptr;
    QLabel* lblBusqueda;
    QPushButton *cmdAgregar, *cmdModificar, *cmdAnular, *cmdImprimir, *cmdVolver;

    // Reads the list again, every row shown.
    void RefrescarGrupos();
    // The same after a command, the record chosen kept (or none).
    void Releer();
    void Agregar();
    void Modificar();
    void AnularActivar();
    void Imprimir();

protected:
    struct Textos {
        const char* grilla;            // the grid's name
        QString columnaId;             // the row's identifier
        QString sinFilas;              // modify; annul adds a period
        QString filaAnulada;           // modify on an annulled row
        QString sinImprimir;
        QString objeto;                // "Comprobante": the question and the outcomes
        QString objetoPregunta;        // "Comprobante" / "Organismo Vial" in the question
        QString errorAnular;           // answer 1 of the annul call
        QString enUso;                 // answer 2, when the catalogue has one
        QString caraActivar;           // the annul button on an annulled row
        QString archivoReporte;
        QList<std::pair<QString, int>> anchos;   // widths by header
        QStringList centradas;
    };

    ListaAnulable(QWidget* padre, const QString& titulo, const Textos& textos);

    bool Form_Load() override;

    // The lines the catalogue adds to the load and the commands beside the standard ones.
    virtual void AlCargar() {}
    virtual Llamada LlamadaGrilla() const = 0;
    virtual Llamada LlamadaAnular(const QString& id, const QString& anulado) const = 0;
    // Opens the editor modally: to add (fila 0) or for a row.
    virtual void AbrirEditor(int tipoOperacion, int fila) = 0;
    // The report's parameters and formulas.
    virtual void PrepararReporte(Plataforma::ControlReporte& reporte) const = 0;

    // The row's cell by header; empty for a list without rows.
    QString Dato(const QString& columna, int fila) const;
    // The row the commands act on; 0 when none is chosen.
    int FilaActiva() const;
    // The row's checks before modify and link: rows, not annulled. True to go on.
    bool FilaModificable();
    void Formatear();
    // The annul button for a row (the active one with 0).
    void CaraAnular(int fila = 0);
    void PonerEnPantalla(const QList<QWidget*>& extras);

    Textos m_textos;
    std::unique_ptr<ListaCatalogo> m_lista;
};
