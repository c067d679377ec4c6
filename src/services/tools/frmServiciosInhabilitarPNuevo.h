#pragma once
// Closes origin-destination sections of a dated service for sale: the stops
// of its journey as a square matrix (a row per origin, a column per
// destination), each section above the diagonal open or closed for an
// agency group with a release time before the departure. "Aplicar" saves
// every closed section for the departures of the service code in the date
// range and writes the board's Exito.
//
//   auto v = RegistroVentanas::Crear("frmServiciosInhabilitarPNuevo", tablero);
//   v->Fijar("Empresa", empresa).Fijar("Servicio", codigo).Fijar("Fecha", "dd/mm/yyyy hh:nn");
//   Plataforma::MostrarModal(v.get());   // the board's Exito says whether it saved

#include <QDateTime>
#include <QList>
#include <QString>

#include "InhabilitacionParadas.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSplitter;
class QWidget;
class vaSpread;

class frmServiciosInhabilitarPNuevo : public InhabilitacionParadas {
    Q_OBJECT
public:
    explicit frmServiciosInhabilitarPNuevo(QWidget* padre = nullptr);

    // A closed cell's text: the group code and a blank (none for every
    // agency, code "0"), then "(", the quantity, the unit's letter and ")":
    // "NOR (2d)", "(72h)"; the unit is "h" whenever the quantity is "0".
    static QString ArmarTextoCelda(const QString& grupo, const QString& cantidad, const QString& tipoTiempo);
    // What a closed cell's text holds: group ("0" every agency), quantity and
    // unit upper-cased ("H" whenever the quantity is "0").
    struct Inhabilitacion {
        QString Grupo;
        QString Cantidad;
        QString Unidad;
    };
    static Inhabilitacion LeerTextoCelda(const QString& texto);
    // A save's text is sent, and begun anew, whenever it grows past this length.
    static constexpr qsizetype kLargoLote = 128000;

    QSplitter* SSSplitter1;
    QWidget* fraContenedor;
    QGroupBox* SSFrame2;
    QGroupBox* fraLiberar;
    QGroupBox* SSFrame1;
    CuadroCombo* cmbAgenciasGrupos;
    QLabel* lblGrupoReferencia;
    QPushButton* cmdGrupos;
    QGroupBox* fraAcciones;
    QCheckBox* chkTramosIntermedios;
    QPushButton* cmdMarcar;
    QPushButton* cmdDesmarcar;
    QPushButton* cmdAplicar;
    QPushButton* cmdBuscar;
    QPushButton* cmdVolver;
    QProgressBar* prbGrabar;
    vaSpread* grdParadas;

protected:
    bool Form_Load() override;

private:
    struct Parada {
        QString Codigo;
        QString Descripcion;
    };
    struct GrupoAgencias {
        QString Codigo;
        QString Descripcion;
        QString Color;
    };

    void CargarParadas();
    void CargarGruposAgencias();
    void LlenarGruposAgencias(bool conResultado);
    void ArmarGrilla();
    void CargarInhabilitaciones();
    QColor ColorDeGrupo(const QString& codigo) const;
    int GrupoSeleccionado() const;
    void MostrarGrupoSeleccionado();
    // Marks (or clears) the valid cells of columns col..col2 of a row.
    void MarcarCeldas(int fila, int col, int col2, bool marcar);
    void MarcarSeleccion(bool marcar);
    void MarcarTodo(bool marcar);
    void MarcarColumna(int col, bool marcar);
    void MarcarFila(int fila, bool marcar);
    void MarcarTramosIntermedios(int fila, int fila2, bool marcar);
    bool Cerrada(int col, int fila) const;
    void GrabarInhabilitaciones();
    void MostrarHistorial();
    void EditarGruposAgencias();
    void RecargarGruposAgencias();
    void MostrarAyudaCelda(int x, int y);
    void IgualarAnchos(int col);
    void IgualarAltos(int fila);

    QList<Parada> m_paradas;
    QList<GrupoAgencias> m_grupos;
    QDateTime m_salida;
    int m_filaCabecera = 0;     // the row header last clicked, for Shift+click
    int m_columnaCabecera = 0;  // the column header last clicked
    bool m_igualando = false;
};
