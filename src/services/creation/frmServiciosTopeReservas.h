#pragma once
// The reservation cap and time of one dated service (Llamada "S", from the
// services-on-sale board) or of one service model ("M", from the model
// editor): the reservation time and its unit, the limit before boarding,
// the cap as seats or as a percentage, and the same for reservations en
// route. The caller sets its properties, calls Design and shows it
// modally; it unloads itself and returns nothing.

#include <QString>
#include <optional>

#include "CampoAcotado.h"
#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmServiciosTopeReservas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Llamada MEMBER Llamada)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString FechaServicio MEMBER FechaServicio)
    Q_PROPERTY(QString HoraServicio MEMBER HoraServicio)
    Q_PROPERTY(QString Plano MEMBER Plano)
public:
    explicit frmServiciosTopeReservas(QWidget* padre = nullptr);
    ~frmServiciosTopeReservas() override;

    QString Llamada;        // "S" a service, "M" a model
    QString Empresa;
    QString Servicio;       // service code, or the model's
    QString FechaServicio;  // "S" only
    QString HoraServicio;
    QString Plano;

    bool Design() override;

    // The longest value a time box takes in unit C when the company allows
    // "valor" in unit U (units "M", "H", "D"); nullopt when one of them is
    // none of those.
    static std::optional<double> Cota(double valor, QChar u, QChar c);

    QLabel* lblEmpresa;
    QLineEdit* txtEmpresa;
    QLabel* lblServicio;
    QLineEdit* txtServicio;
    QLabel* lblHora;
    QLineEdit* txtHora;
    QLabel* lblFecha;
    QLineEdit* txtFecha;
    QCheckBox* chkAnulado;
    QLabel* lblTiempo;
    DecimalAcotado* numTiempo;
    CuadroCombo* cmbTipo;
    QLabel* lblLimite;
    EnteroAcotado* numLimite;
    QLabel* lblMinutos;
    QRadioButton* chkTipoTope[2];
    QLabel* lblCantidad;
    EnteroAcotado* numCantidad;
    QLabel* lblPorcentaje;
    DecimalAcotado* numPorcentaje;
    QLabel* lblSignoPorcentaje;
    QGroupBox* fraRuta;
    QLabel* lblTiempoRuta;
    DecimalAcotado* numTiempoRuta;
    CuadroCombo* cmbTipoRuta;
    QRadioButton* chkTipoTopeRuta[2];
    QLabel* lblCantidadRuta;
    EnteroAcotado* numCantidadRuta;
    QLabel* lblPorcentajeRuta;
    DecimalAcotado* numPorcentajeRuta;
    QLabel* lblSignoPorcentajeRuta;
    fpLongInteger* numTopeId;
    QLabel* lblUsuario;
    QLineEdit* txtUsuario;
    QLabel* lblFechaAlta;
    QLineEdit* txtFechaAlta;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // One cap: its two option buttons, its boxes and the kind chosen.
    struct Tope {
        QRadioButton** opciones;
        EnteroAcotado* cantidad;
        DecimalAcotado* porcentaje;
        QChar tipo;
    };
    void Cargar();
    void ElegirTipo(Tope& tope, QChar tipo);
    void AplicarUnidad(CuadroCombo* combo, DecimalAcotado* tiempo, QChar unidad);
    void ClickAnulado(bool tildado);
    bool Aceptar();
    // A box with only OK, the focus on the box when it can take it.
    void Rechazar(const QString& mensaje, QWidget* foco);

    Tope m_tope{};
    Tope m_topeRuta{};
    double m_valor = 0;
    QChar m_unidad;
    QChar m_unidadRuta;
    bool m_activada = false;
};
