#pragma once
// "Carga de Boletos Embarcados": which tickets and pass coupons boarded one
// service. At the door the operator types ticket numbers, or pass and coupon
// numbers, against the company in the box; a number of the list is marked
// boarded, another gets a row that the server's sales data fill and judge.
// Rows may be sold on boarding, corrected, added and taken back; the list is
// saved in one request, printed and copied. The services-on-sale board opens
// it modally with the service key (Fecha as "mm/dd/yyyy hh:nn"), Programa and
// the report control; it closes itself with "Volver".

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "EstadoFilaEmbarcado.h"
#include "app/Llamada.h"
#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class ClsAplicacion;
class CuadroCombo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class fpLongInteger;
class vaSpread;

class frmBoletosEmbarcados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(int Programa MEMBER Programa)
    Q_PROPERTY(QVariant oCrystalReport MEMBER oCrystalReport)
public:
    explicit frmBoletosEmbarcados(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString Fecha;
    int Programa = 0;
    QVariant oCrystalReport;

    // The 32 columns of the list, in their fixed order.
    enum class C {
        Boleto, LB, BE, Abono, Cupon, Empresa, EmpresaEmisoraExt, Agencia, Origen, Destino, Butaca, Calidad,
        Importe, FechaVenta, Embarcado, BoletoInt, IVM, Remota, Existente, FechaAlta, UsuarioAlta, FechaServicio,
        Anulado, Devuelto, HD_Ingresar, Inexistente, EsSeguro, EsAbierto, Vendido, EsAbono, AbonoEstado, Servicio,
        Cantidad
    };
    static QString Encabezado(C columna);

    // ---- design data, loaded once
    bool EmpresaVisible = true, AgenciaVisible = true, ButacaVisible = true, CalidadVisible = true,
         FechaVentaVisible = true, FechaServicioVisible = true, ServicioVisible = true, AbonoVisible = false,
         CuponVisible = false;
    struct Lista {
        QStringList Items;   // "code description", in the order received
        QString Celda;       // the same, each after a TAB: the list of a grid cell
        void Agregar(const QString& item);
        void Vaciar();
    };
    Lista Empresas, Agencias, Paradas, Emisoras, CalidadesButacas;
    struct ButacaCalidad {
        qint32 Butaca = 0;
        QString DescCalidad;  // 20 characters, blank-padded
    };
    QList<ButacaCalidad> Butacas;
    struct ValidacionEmpresa {
        QString Empresa;
        bool ValidaCalidad = false, ValidaSentido = false, ValidaParada = false;
    };
    QList<ValidacionEmpresa> Validaciones;
    QString CalidadesServicio;   // each code followed by "/"
    QString OrigenServicio, DestinoServicio;
    struct TarifaCalidad {
        QString Tarifa;
        QString Calidad;  // 20 characters, blank-padded
    };
    QList<TarifaCalidad> TarifasCalidad;  // nothing fills it

    // ---- window flags
    bool Cargando = false;
    bool PuedeAgregarFila = true;
    bool FilaAceptada = false;
    bool LiberarButaca = false;
    bool MarcaManual = false;
    bool BoletoAnulado = false, BoletoDevuelto = false, BoletoEsSeguro = false, BoletoIVM = false;
    bool HayVentasABordo = false, HayItemsAbono = false;
    bool ValidaCalidad = false, ValidaSentido = false, ValidaParada = false;
    // The calls of the sale-on-boarding and pass-item batches of the last save.
    QList<Llamada> LoteVentas, LoteAbonos;

    // ---- controls
    vaSpread* grdEmbarcados;
    QPushButton* cmdAceptar;
    QPushButton* cmdEliminar;
    QPushButton* cmdImprimir;
    QPushButton* cmdInsertar;
    QPushButton* cmdMarcarEmbarcado;
    QPushButton* cmdRefrescar;
    QPushButton* cmdVolver;
    QPushButton* cmdCopiarAlPortapapeles;
    QCheckBox* chkVerTransportista;
    fpLongInteger* fpBoleto;
    fpLongInteger* fpNumeroAbono;
    fpLongInteger* fpNumeroAbonoCupon;
    CuadroCombo* cmbEmpresas;
    QPushButton* cmbEmpresasSeleccionar;
    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLabel* lblCantBoletos;
    // What the inspector collects for the tickets the save sells on board: their count and amount.
    QLabel* lblACobrarABordo;
    QLineEdit* txtAltaUsuario;
    QLineEdit* txtAltaFecha;
    QLabel* lblRefVentaRemota;
    QLabel* lblRefVentaLocal;
    QLabel* lblRefIVM;
    QLabel* lblRefDuplicado;
    QLabel* lblRefAnulados;
    QLabel* lblRefDevueltos;
    QLabel* lblRefEmbarcadoVentaBoleto;
    QLabel* lblRefACobrarABordo;
    QLabel* lblRefEmbarcados;

    // ---- loading (window)
    void CargarDiseno();
    void CargarEmbarcados(bool desdeServidor);

    // ---- formatting and row states
    EstadoFilaEmbarcado ObtenerEstadoFila(int fila) const;
    bool FilaEmbarcada(int fila) const;
    bool FilaEsAbono(int fila) const;
    void FormatearFila(int fila);
    void FormatearGrilla();
    void ContarEmbarcados();
    void BloquearEmbarcados();
    void MostrarEmisoraExterna(bool mostrar);
    void ResaltarEmpresaAgencia(int fila, bool resaltar);
    void ConfigurarCombosFila(int fila);

    // ---- number entry, company box and cell changes
    void BuscarBoletoIngresado();
    void BuscarAbonoIngresado();
    void AgregarBoletoIngresado();
    void AgregarAbonoIngresado();
    void SeleccionarBoleto();
    void SeleccionarAbono();
    void grdEmbarcados_Change(int columna, int fila);
    bool AbonoCuponNumericos(int fila) const;
    void VerificarAgencia(int fila, C columna);
    bool BoletoRepetido(const QString& boleto, int fila) const;
    bool AbonoRepetido(const QString& abono, const QString& cupon, int fila) const;
    void BuscarValidacionesEmpresa(const QString& empresa);
    bool ValidarRecorridoCalidad(const QString& empresa, const QString& origen, const QString& destino,
                                 const QString& calidad);

    // ---- ticket and pass checks, marking
    void CargarBoleto(int fila);
    void CargarAbono(int fila);
    QString LeerBoleto(int fila) const;
    QString LeerAbono(int fila) const;
    QString LeerCupon(int fila) const;
    void LimpiarFila(int fila);
    QString BuscarAgenciaLista(const QString& agencia) const;
    void MarcarEmbarcado();
    void BloquearCalidades();
    void DesbloquearVentasABordo();

    // ---- save, delete, print
    void Grabar();
    bool ValidarFilas(int& fila, int& columna) const;
    void MostrarDatoFaltante(int fila, int columna) const;
    void QuitarEmbarcado();
    void Imprimir();
    // A row the save's batches take: to be sold on board (or a pass coupon to record), neither sold there already nor a duplicate.
    bool EntraEnLotes(int fila) const;
    // A ticket row the sale-on-boarding batch sells.
    bool SeVendeABordo(int fila) const;
    void ArmarLoteVentas();
    void ArmarLoteAbonos();
    QString ObtenerFechaPartidaTramo(const QString& empresa, const QString& servicio, const QDateTime& fecha,
                                     const QString& origen, const QString& destino);

    // ---- new rows, cell checks, keys
    void AgregarFila();
    void ValidarEmpresa(int fila);
    void ValidarAgencia(int fila);
    void ValidarParada(int fila, C columna);
    void ValidarButaca(int fila);
    void ColorearButacaAbono(int fila);
    void ValidarFechaVenta(int fila);
    void ValidarFechaServicio(int fila);
    void AsignarTarifaCalidad(int fila);

    // The number of a column, found by its header; the text of a cell.
    int Col(C columna) const { return m_col[int(columna)]; }
    QString Texto(int fila, C columna) const;
    QString Recortado(int fila, C columna) const { return Texto(fila, columna).trimmed(); }
    void Poner(int fila, C columna, const QString& texto);

protected:
    bool Form_Load() override;

private:
    void BuscarColumnas();
    void DisenarGrilla();
    void MostrarCabecera();
    QDateTime Salida() const;
    // Every call of the window passes the service key; the departure as "mm/dd/yyyy hh:nn".
    Llamada ConClave(const QString& procedimiento) const;
    // The design procedure's sets after the columns; false when one is missing.
    bool LeerListasDiseno();
    void LeerUltimaModificacion();
    // The standard answer box of the window: "Atención", Yes and No, the critical icon.
    static bool Preguntar(const QString& texto);
    // A list cell of one of the design lists, editable or not.
    void CeldaLista(int col, int fila, const Lista& lista, bool editable, bool bloqueada);
    // The cells of a checked row that the ticket and the pass answers fill alike,
    // from "Origen" to "Devuelto"; nombre ("El boleto 123") heads its messages.
    void LlenarFila(int fila, const ClsAplicacion& app, const QString& nombre, bool abono);
    // The active row the mark and delete commands work on; 0 after saying the list has none.
    int FilaSeleccionada() const;
    // The row is deleted (the count goes down) and the active cell goes to the last row's.
    void BorrarFila(int fila, C activa);
    void ValidarListaCelda(int fila, C columna, const Lista& lista, bool vaciarSiFalta);
    void grdEmbarcados_KeyUp(int* codigo, int shift);
    void grdEmbarcados_KeyPress(int* codigo);
    void grdEmbarcados_LeaveCell(int col, int fila, int nuevaCol, int nuevaFila);
    void grdEmbarcados_DblClick(int col, int fila);
    // The cell of a row is a check box (the seat-release box).
    bool EsCasilla(int fila, C columna) const;
    // A cell as the save sends it: its trimmed text, a date cell as a date and time.
    void AgregarCelda(Llamada& llamada, int fila, C columna) const;
    void AgregarFechaCelda(Llamada& llamada, int fila, C columna) const;
    void AgregarImporteCelda(Llamada& llamada, int fila) const;
    // The answer of the save, set by set; the differences set is left pending.
    // True when the server took the list.
    bool LeerRespuestaGrabar(ClsAplicacion& app);

    int m_col[int(C::Cantidad)] = {};
    double m_anchoDiseno[int(C::Cantidad)] = {};  // each column's designed width, in characters
    bool m_listaPendiente = false;  // the design call's list set is still to be read
    clsGrilla m_grilla;
};
