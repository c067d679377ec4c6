#pragma once
// "Plantilla de Estados de Personal": one staff-state template added,
// modified or consulted on a year calendar (1990 to June 2079). Days are
// picked on the calendar (by mouse, or a month, a fortnight or a weekday
// from its menu) and given a state from the states list; the years that
// hold states are marked in the years list. The save writes the header and
// then only the days whose state differs from the stored one.

#include <QDate>

#include "ui/Ventana.h"

class CalendarioAnual;
class QAction;
class QFrame;
class QGroupBox;
class QMenu;
class QProgressBar;
class QPushButton;
class fpText;
class vaSpread;

class frmPlantillasEstadosABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(int PlantillaID MEMBER PlantillaID)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
public:
    explicit frmPlantillasEstadosABM(QWidget* padre = nullptr);

    static const QDate kPrimeraFecha;
    static const QDate kUltimaFecha;

    QString Empresa;
    QString Descripcion;
    int PlantillaID = 0;
    int TipoOperacion = 0;   // 0 add, 1 modify, 2 consult
    QString Codigo;

    QString EstadoPorDefecto;
    // The first and the last day touched so far; invalid while none.
    QDate RangoDesde, RangoHasta;
    int AnioVisible = 0;

    fpText* txtCodigo;
    fpText* txtDescripcion;
    QPushButton* cmdMostrarAyuda;
    QGroupBox* fraEstados;
    vaSpread* grdEstados;
    QPushButton* cmdAplicar;
    QPushButton* cmdLimpiar;
    CalendarioAnual* SSYear;
    vaSpread* grdAnios;
    QProgressBar* ProgressBar1;
    QFrame* SSFrameBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QMenu* mnuPopUp;
    QAction* mnuSelMes;
    QAction* mnuSelQuincena;
    QAction* mnuSelDiaSemana;
    QAction* mnuDesSeleccionar;

    // The load runs it once.
    bool Design() override { return Cargar(); }
    void CargarDatosIniciales();
    // Gives the picked days the state of that states-list row.
    void AplicarSeleccion(int fila);
    int FilaPorDefecto() const;
    void SeleccionarMes();
    void SeleccionarQuincena();
    void SeleccionarDiaSemana();
    bool ValidarDatos();
    // False when the template was not saved whole (the window stays open).
    bool Grabar();
    void MostrarAyuda();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool CargarDiseno();
    void FormatearGrillaEstados();
    void LlenarAnios();
    void MarcarAnio(int anio, bool conEstados);
    bool AnioConEstados(int anio) const;
    void AmpliarRango(const QDate& fecha);
    void InvertirColor(int fila);
    void AnioMostrado(int anio);
    void TerminarGrabacion();

    int m_colColor = 0;
    int m_filaEstado = 0;
    bool m_moviendoAnio = false;
};
