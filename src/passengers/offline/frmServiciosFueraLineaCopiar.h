#pragma once
// Repeats an off-line service on other days: the days are picked on a month
// calendar (the service's day up to a month later), each with how many
// copies to make, and each day is one copy call whose outcome its row shows.

#include "ui/Ventana.h"

class CalendarioMensual;
class QLabel;
class QLineEdit;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmServiciosFueraLineaCopiar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(int colCantidad MEMBER colCantidad)
public:
    explicit frmServiciosFueraLineaCopiar(QWidget* padre = nullptr);

    QString Empresa, Servicio, Fecha;
    int colCantidad = 0;

    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLineEdit* txtIdaOrigen;
    QLineEdit* txtIdaDestino;
    fpDateTime* fpFechaOrigen;
    fpDateTime* fpHoraOrigen;
    fpDateTime* fpFechaIdaDestino;
    fpDateTime* fpHoraIdaDestino;
    QLineEdit* txtVueltaOrigen;
    QLineEdit* txtVueltaDestino;
    fpDateTime* fpFechaVueltaOrigen;
    fpDateTime* fpHoraVueltaOrigen;
    fpDateTime* fpFechaVueltaDestino;
    fpDateTime* fpHoraVueltaDestino;
    CalendarioMensual* ssCalendario;
    vaSpread* grdFechasSeleccionadas;
    QPushButton* cmdAplicar;
    QPushButton* cmdVolver;

    bool Design() override;
    void Aplicar();
    void SeleccionCambiada();

    static const QColor kCreado;
    static const QColor kExiste;

    // Days chosen that no run applied yet.
    bool HayCambiosSinGuardar() const override;

protected:
    bool Form_Load() override;

private:
    void ConfigurarColumnas();
    void Volver();

    int m_id = 0;
    QString m_hora;
    int m_maximo = 1;
    bool m_nuevoFormato = false;
    int m_colFecha = 0, m_colMensaje = 0, m_colEstado = 0;
    bool m_cargado = false;
};
