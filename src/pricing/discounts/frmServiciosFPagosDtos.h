#pragma once
// "Formas de Pagos / Promociones / Descuentos": the discounts and payment
// forms a service code takes on the days marked on its sale calendar, within
// a period; one batch sends the days, the ticked discounts and payment forms.
// Opened modally by the services-on-sale board (Empresa, Servicio, Fecha,
// Calidad, Opcion, then Design); a save writes the board's Exito.

#include <QString>

#include "CalendarioVentas.h"
#include "ui/Ventana.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class fpDateTime;
class vaSpread;

class frmServiciosFPagosDtos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString Calidad MEMBER Calidad)
    Q_PROPERTY(QString Opcion MEMBER Opcion)
public:
    explicit frmServiciosFPagosDtos(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    // The departure of the board's row; its time goes with every chosen day.
    QString Fecha;
    QString Calidad;
    // "C" (any case): consult only.
    QString Opcion;

    bool Design() override;
    bool Consulta() const;
    CalendarioVentas* Calendario() const { return m_calendario; }

    QGroupBox* fraServicio;
    QLineEdit* txtEmpresa;
    QLineEdit* txtServicio;
    QLineEdit* txtOrigen;
    QLineEdit* txtDestino;
    QLineEdit* txtCalidad;
    QGroupBox* fraPeriodo;
    fpDateTime* txtDesde;
    fpDateTime* txtHasta;
    QToolButton* txtIgual;
    QGroupBox* fraGrillas;
    vaSpread* sprDescuentos;
    vaSpread* sprFormasPago;
    CalendarioVentas::Controles Cal;
    QPushButton* cmdCancelar;
    QPushButton* cmdPromocionar;
    QPushButton* cmdSalir;

    void cmdPromocionar_Click();
    void cmdCancelar_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The departure as the calls carry it, "mm/dd/yyyy hh:nn".
    QString SalidaMesPrimero() const;
    void PrepararDescuentos();
    void PrepararFormasPago();
    void LeerCalendario();
    void CambioPeriodo(fpDateTime* campo);
    void FijarExito(bool exito);

    CalendarioVentas* m_calendario = nullptr;
    bool m_guardado = false;
};
