#pragma once
// The settlement of what a voucher still has pending: one cash item at
// most and receipts of known types under one date, with a bus put on each
// service the voucher covers.

#include <QPointer>
#include <QStringList>

#include "app/Llamada.h"
#include "platform/Importe.h"
#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class fpCurrency;
class fpDateTime;
class fpText;
class vaSpread;

class frmRendicionDeReintegrosMultiple : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(bool ImprimeRendicion MEMBER ImprimeRendicion)
    Q_PROPERTY(QString CabeceraId MEMBER CabeceraId)
    Q_PROPERTY(QString Conexion MEMBER Conexion)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Reintegro MEMBER Reintegro)
    Q_PROPERTY(QString ImportePendiente READ TextoPendiente WRITE FijarPendiente)
public:
    explicit frmRendicionDeReintegrosMultiple(QWidget* padre = nullptr);

    QPointer<QObject> ObjetoCrystal;
    bool ImprimeRendicion = false;
    QString CabeceraId;
    QString Conexion;
    QString Empresa, Reintegro;
    Importe Pendiente;
    QString TextoPendiente() const { return Pendiente.Texto(); }
    void FijarPendiente(const QString& texto) { Pendiente = Importe::LeerO(texto); }

    // Item columns of the grid.
    enum { ColTipo = 1, ColComprobante = 2, ColImporte = 3, ColComentario = 4 };

    QLabel* lblEmpresa;
    QLabel* lblReintegro;
    QLabel* lblAsignado;
    QLabel* lblUsuarioAlta;
    QLabel* lblFechaAlta;
    vaSpread* grdServicios;
    fpText* fpInterno;
    QLabel* lblInterno;
    QPushButton* cmdAplicar;
    vaSpread* grdRendiciones;
    QPushButton* cmdAgregarItem;
    QPushButton* cmdQuitarItem;
    fpDateTime* fpFecha;
    fpCurrency* fpARendir;
    fpCurrency* fpTotal;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void BuscarInterno();
    void Aplicar();
    void AgregarItem();
    void QuitarItem();
    void Aceptar();
    // The row rule of the item kind (receipt type open, amount's maximum).
    void ReglaFila(int fila);
    void RecalcularTotal();
    Importe Total() const;
    const QString& Chasis() const { return m_chasis; }

protected:
    bool Form_Load() override;

private:
    void CargarComprobantes();
    void PrepararComboFila(int fila);
    bool ValidarItems();
    bool DosEfectivo() const;
    Importe SumaEfectivo() const;
    // The call that keeps one item row on the server until the header takes it.
    Llamada Item(int fila) const;
    void ImprimirRendicion();
    void EnterEnItems();
    void SalirCelda(int col, int fila, bool* cancelar);

    QString m_empresaLegajo, m_legajo, m_reintegroId;
    QStringList m_comprobantes;
    QString m_chasis;
    struct {
        int Serv = -1, Interno = -1, EmpresaInt = -1, UnidadNro = -1, CambioInt = -1, EmpresaCha = -1, ServicioId = -1,
            Hora = -1;
    } c;
};
