#pragma once
// "Plantilla de Guardias": one guard-shift template added, modified or
// consulted: company, traffic office, code, description, the hours its
// shifts start and end, and its ordered drivers. The save sends the header
// and then one checked call per changed driver row.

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

class frmPlantillasGuardiasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(int PlantillaID MEMBER PlantillaID)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OficinaDeTrafico MEMBER OficinaDeTrafico)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString HoraDesde MEMBER HoraDesde)
    Q_PROPERTY(QString HoraHasta MEMBER HoraHasta)
    Q_PROPERTY(bool SeGeneraronGuardias MEMBER SeGeneraronGuardias)
    Q_PROPERTY(bool PermiteCambiarOfiTrafico MEMBER PermiteCambiarOfiTrafico)
public:
    explicit frmPlantillasGuardiasABM(QWidget* padre = nullptr);
    ~frmPlantillasGuardiasABM() override;

    int TipoOperacion = 0;   // 0 add, 1 modify, 2 consult
    int PlantillaID = 0;
    QString Empresa;
    QString OficinaDeTrafico;
    QString Codigo;
    QString Descripcion;
    QString HoraDesde;
    QString HoraHasta;
    bool SeGeneraronGuardias = false;
    bool PermiteCambiarOfiTrafico = false;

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
    fpDateTime* txtHoraDesde;
    fpDateTime* txtHoraHasta;
    QGroupBox* fmeConductores;
    vaSpread* grdEmpleados;
    QPushButton* cmdAgregar;
    QPushButton* cmdEliminar;
    QPushButton* cmdArriba;
    QPushButton* cmdAbajo;
    QFrame* fmeBotones;
    QPushButton* cmdHistorial;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QProgressBar* prg;

    EditorConductores* Conductores;

    bool Design() override;
    void CargarDatosIniciales();
    bool Validar();
    // False when the window stays open (refused, or some driver not saved).
    bool Grabar();
    QString OficinaEnviada() const;

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ProponerFin(bool siempre);
    void FinBlanco();
    void TerminarGrabacion();

    QString m_finRecordado;
    QTime m_ultimoInicio;
    bool m_cargando = false;
};
