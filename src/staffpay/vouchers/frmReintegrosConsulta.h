#pragma once
// The read-only view of one voucher: its items and totals, its stamps, the
// values first proposed, the services or guard shifts it covers, its
// settlements (whose report it prints) and the vouchers deducted from it.

#include <QPointer>

#include "platform/Importe.h"
#include "ui/Ventana.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class fpCurrency;
class fpLongInteger;
class vaSpread;

class frmReintegrosConsulta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool AdministracionReimprimir MEMBER AdministracionReimprimir)
    Q_PROPERTY(bool TraficoReimprimir MEMBER TraficoReimprimir)
    Q_PROPERTY(bool VentasReimprimir MEMBER VentasReimprimir)
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(bool LlamadoTrafico MEMBER LlamadoTrafico)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Reintegro MEMBER Reintegro)
public:
    explicit frmReintegrosConsulta(QWidget* padre = nullptr);

    bool AdministracionReimprimir = false, TraficoReimprimir = false, VentasReimprimir = false;
    QPointer<QObject> ObjetoCrystal;
    bool LlamadoTrafico = false;
    QString Empresa, Reintegro;

    enum Pestana { TabConceptos = 0, TabServicios = 1, TabDiferencias = 2, TabRendiciones = 3, TabCompensaciones = 4 };

    // One item row of a tab: quantity, unit value, amount and block tick.
    struct Renglon {
        QLabel* Etiqueta = nullptr;
        fpLongInteger* Cantidad = nullptr;
        fpCurrency* Unitario = nullptr;
        fpCurrency* Importe = nullptr;
        QCheckBox* Bloqueo = nullptr;
        QFrame* Marca = nullptr;   // on the proposed values: shown when the tick differs
    };
    Renglon Conceptos[7];   // Desayuno, Almuerzo, Merienda, Cena, Cama, Monto Fijo Plantilla, Servicio
    Renglon Propuestos[6];  // Desayuno .. Monto Fijo Plantilla

    QLabel* lblReintegro;
    QLabel* lblAsignado;
    QLabel* lblFechaAlta;
    QLabel* lblUsuarioAlta;
    QTabWidget* tabConsulta;
    QTextEdit* txtOtrosDesc;
    fpCurrency* fpOtrosTotal;
    QCheckBox* chkOtrosARendir;
    fpCurrency* fpAutorizado;
    fpCurrency* fpNoAutorizado;
    fpCurrency* fpCompensado;
    fpCurrency* fpTotal;
    QGroupBox* fraModoCalculo;
    QRadioButton* optPorServicio;
    QRadioButton* optPorHorarios;
    QGroupBox* fraImpreso;
    QCheckBox* chkImpreso;
    QLabel* lblImpresoFecha;
    QLabel* lblImpresoUsuario;
    QLabel* lblReimpresion;
    QGroupBox* fraCobrado;
    QCheckBox* chkCobrado;
    QLabel* lblPagadoFecha;
    QLabel* lblPagadoUsuario;
    QLabel* lblPagadoAgencia;
    QGroupBox* fraAnulado;
    QCheckBox* chkAnulado;
    QLabel* lblAnuladoFecha;
    QLabel* lblAnuladoUsuario;
    vaSpread* grdServicios;
    vaSpread* grdRendiciones;
    vaSpread* grdCompensaciones;
    QLabel* lblTotalCompensado;
    QWidget* fraBotonesTrafico;
    QWidget* fraBotones;
    QPushButton* cmdImprimirTrafico;
    QPushButton* cmdVolverTrafico;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

    bool EsGuardia() const { return m_guardia; }
    bool CierraVueltaAjuste() const { return m_cierraVuelta; }
    Importe Compensado() const { return m_compensado; }
    void ImprimirRendicion();

protected:
    bool Form_Load() override;

private:
    void LeerReintegro();
    void LeerPropuestos();
    void FormatearGrillas();
    void Distribuir();
    void CambioPestana(int indice);

    bool m_guardia = false;
    bool m_cierraVuelta = false;
    Importe m_compensado;
};
