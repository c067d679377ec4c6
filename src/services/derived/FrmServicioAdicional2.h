#pragma once
// Creates an extra service from a service on sale: a new departure, seat
// map, quality and template, and what of the source's stops, payment forms,
// discounts, stock and comments it takes, in one batch of temporary rows
// and the creation call.

#include <QDateTime>

#include "app/Llamada.h"
#include "ui/Ventana.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class fpDateTime;
class fpLongInteger;
class vaSpread;

class FrmServicioAdicional2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* apl MEMBER apl)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString Promocion MEMBER Promocion)
    Q_PROPERTY(QString PromocionTipo MEMBER PromocionTipo)
    Q_PROPERTY(QString IdaVuelta MEMBER IdaVuelta)
    Q_PROPERTY(QString IdaVueltaTipo MEMBER IdaVueltaTipo)
    Q_PROPERTY(bool PermisoModificarClase MEMBER PermisoModificarClase)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit FrmServicioAdicional2(QWidget* padre = nullptr);
    ~FrmServicioAdicional2() override;

    QObject* apl = nullptr;
    QString Empresa, Servicio, Fecha, Promocion, PromocionTipo, IdaVuelta, IdaVueltaTipo;
    bool PermisoModificarClase = false;
    bool Exito = false;

    bool Design() override;

    QLineEdit* txtServicio;
    fpDateTime* txtFecha;
    fpDateTime* txtHora;
    QComboBox* cboDistribucion;
    QComboBox* cboCalidad;
    QComboBox* cmbCaractServicios;
    fpLongInteger* fpPromocion;
    QLabel* lblPromocionSigno;
    fpLongInteger* fpIdaVuelta;
    QLabel* lblIdaVueltaSigno;
    QCheckBox* chkCopiarStock;
    QCheckBox* chkComentarios;
    QCheckBox* chkCopiarParadasInhab;
    QCheckBox* chkCopiarPasajerosIntCab;
    QPushButton* cmdSeleccionarDistribucionAsientos;
    QPushButton* cmdSeleccionarCalidad;
    QPushButton* cmdSeleccionarCaracteristicasServicios;
    QPushButton* cmdVerPlano;
    QPushButton* cmdVerCaractServicios;
    QPushButton* cmdCrear;
    QPushButton* cmdCancelar;
    QGroupBox* fraParadas;
    QGroupBox* fraFormasPago;
    QGroupBox* fraDescuentos;
    QGroupBox* fraStock;
    QGroupBox* fraComentarios;
    vaSpread* griParadas;
    vaSpread* griFormasPago;
    vaSpread* sprDescuentos;
    vaSpread* grdStock;
    vaSpread* grdComentario;

    // The list rules, reached by the lists' tick clicks (public for the tests).
    void AplicarCopiarStock();
    void AplicarCopiarComentario();
    void ReglaStock(int fila);
    void ReglaParada(int fila);
    void ReglaEfectivo(int col, int fila);
    // The batch of one attempt; empty (after its message) with fewer than two ticked stops.
    LoteLlamadas ArmarLote(const QString& clase);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CargarComentarios();
    void CargarLista(vaSpread* lista, const QString& procedimiento, bool bloqueada);
    void cmdCrear_Click();
    void cmdCancelar_Click();
    bool Validar();
    bool Intentar();
    bool PedirDistancia();
    void MarcarRechazadas();
    void Seleccionar(QComboBox* combo, const QString& titulo);
    void VerPlano();
    void VerCaracteristicas();
    void LimpiarTemporales();

    QString m_calidad, m_plano, m_clase;
    QDateTime m_salida;
    bool m_ocupado = false;
};
