#pragma once
// The suggested times of one departure for the four checking areas: a
// confirmed area is shown read-only; Aceptar writes every unconfirmed area
// whose date or time changed, all in one batch, and closes once stored.

#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class fpDateTime;

class frmControlesSalida_Editar : public Ventana {
    Q_OBJECT
public:
    explicit frmControlesSalida_Editar(QWidget* padre = nullptr);

    QString Servicio, Empresa, Fecha, ServicioID, CabeceraTrafico;
    QString TallerID, SuministrosID, LimpiezaID, PorteriaID;
    QString fechaTaller, fechaSuministros, fechaLimpieza, fechaPorteria;
    QString horaTaller, horaSuministros, horaLimpieza, horaPorteria;
    bool confirmadoTaller = false, confirmadoSuministros = false, confirmadoLimpieza = false,
         confirmadoPorteria = false;

    QGroupBox* frmServicio;
    QLabel* lblCodigo;
    QLabel* lblFecha;
    QLabel* lblEmpresa;
    fpDateTime* fpFechaTaller;
    fpDateTime* fpHoraTaller;
    fpDateTime* fpFechaSuministros;
    fpDateTime* fpHoraSuministros;
    fpDateTime* fpFechaLimpieza;
    fpDateTime* fpHoraLimpieza;
    fpDateTime* fpFechaPorteria;
    fpDateTime* fpHoraPorteria;
    QGroupBox* fmeChecks;
    QCheckBox* chkConfirmadoTaller;
    QCheckBox* chkConfirmadoSuministros;
    QCheckBox* chkConfirmadoLimpieza;
    QCheckBox* chkConfirmadoPorteria;
    QPushButton* cmdHistTA;
    QPushButton* cmdHistSU;
    QPushButton* cmdHistLI;
    QPushButton* cmdHistPO;
    QPushButton* B_Grabar;
    QPushButton* B_Cancelar;

    void B_Grabar_Click();
    void B_Cancelar_Click();

protected:
    bool Form_Load() override;

private:
    struct Area {
        const char* codigo;
        QString* id;
        QString* fecha;
        QString* hora;
        bool* confirmado;
        fpDateTime* campoFecha;
        fpDateTime* campoHora;
        QCheckBox* casilla;
        const char* titulo;
    };
    // In the order they are saved: gatehouse, workshop, supplies, cleaning.
    QList<Area> Areas();
    bool SeEnvia(const Area& a) const;
    void Historial(const QString& id, const QString& titulo);
};
