#pragma once
// "Guardia": one guard shift added, modified or consulted: company, traffic
// office, code, description, start and end (the end proposed from the
// start and the standard length) and its ordered drivers with their
// attendance and closing. The save sends the header and then one checked
// call per changed driver; "Historial" shows its changes and "Imprimir"
// prints it.

#include <QDateTime>

#include "ui/Ventana.h"

class CuadroCombo;
class EditorConductores;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class fpDateTime;
class fpText;
class vaSpread;

class frmGuardiasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OficinaDeTrafico MEMBER OficinaDeTrafico)
    Q_PROPERTY(bool PermiteCambiarOfiTrafico MEMBER PermiteCambiarOfiTrafico)
    Q_PROPERTY(int GuardiaId MEMBER GuardiaId)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
    Q_PROPERTY(QString HoraDesde MEMBER HoraDesde)
    Q_PROPERTY(QString HoraHasta MEMBER HoraHasta)
public:
    explicit frmGuardiasABM(QWidget* padre = nullptr);
    ~frmGuardiasABM() override;

    int TipoOperacion = 0;   // 0 add, 1 modify, 2 consult
    QString Empresa;
    QString OficinaDeTrafico;
    bool PermiteCambiarOfiTrafico = false;
    int GuardiaId = 0;
    QString Codigo;
    QString Descripcion;
    QString FechaDesde, FechaHasta;
    QString HoraDesde, HoraHasta;

    int HorasGuardia = 0;
    bool HuboCambios = false;

    QGroupBox* fmeDatosPlantilla;
    CuadroCombo* cboEmpresa;
    QPushButton* cmdBuscaEmpresa;
    CuadroCombo* cboOfiTrafico;
    QPushButton* cmdBuscaOfiTrafico;
    QLabel* txtOfiTrafico;
    QLabel* txtCodigo;
    fpText* txtDescripcion;
    fpDateTime* txtFechaDesde;
    fpDateTime* txtHoraDesde;
    fpDateTime* txtFechaHasta;
    fpDateTime* txtHoraHasta;
    QPushButton* cmdIgual;
    QGroupBox* fmeConductores;
    vaSpread* grdEmpleados;
    QPushButton* cmdAgregar;
    QPushButton* cmdEliminar;
    QPushButton* cmdArriba;
    QPushButton* cmdAbajo;
    QFrame* fmeBotones;
    QPushButton* cmdHistorial;
    QPushButton* cmdImprimir;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QProgressBar* prg;

    EditorConductores* Conductores;

    enum Columna { ColEmpresa = 1, ColLegajo, ColEmpleado, ColAsistencia, ColCierre, ColFlag, ColOrden };

    bool Design() override;
    void CargarDatosIniciales();
    bool ValidarGuardia();
    // False when the window stays open (refused, or some driver not saved).
    bool GrabarGuardia();
    void MostrarHistorial();
    void ImprimirGuardia();
    QString OficinaEnviada() const;

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FinAutomatico();
    void FinesBlancos();
    void TerminarGrabacion();

    QString m_fechaFinRecordada, m_horaFinRecordada, m_fechaDesdeRecordada;
    QDateTime m_ultimoInicio;
    bool m_cargando = false;
    bool m_disenioAplicado = false;
};
