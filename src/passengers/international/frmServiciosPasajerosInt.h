#pragma once
// The passenger manifest of an international service: one row per ticket
// sold and per passenger added by hand, with the identity data the border
// asks for, kept as row colours until one save stores the passengers and a
// second one their pre-boarding marks; the manifest print, the manifest
// header, the barcode pre-boarding and, for the host that offers them, the
// entry/exit cards and the boarding passes of the ticked rows.

#include <QColor>
#include <QPointer>
#include <memory>
#include <optional>

#include "app/Llamada.h"

#include "passengers/international/DatosAgencia.h"
#include "passengers/international/TarjetaMigratoria.h"
#include "passengers/international/clsPasajerosParametros.h"
#include "ListaPasajeros.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class vaSpread;


class frmServiciosPasajerosInt : public ListaPasajeros {
    Q_OBJECT
    Q_PROPERTY(bool PermisoAgregarPasajeroInt MEMBER PermisoAgregarPasajeroInt)
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString RutinaVisaBrasil MEMBER RutinaVisaBrasil)
    Q_PROPERTY(QString EmpresaTransportista MEMBER EmpresaTransportista)
public:
    explicit frmServiciosPasajerosInt(QWidget* padre = nullptr);
    ~frmServiciosPasajerosInt() override;

    // Columns of the passenger grid.
    enum Columna {
        cImprime = 1, cPreembarque = 2, cPreembarcado = 3, cOrden = 4, cButaca = 5, cBoleto = 6, cNombre = 7, cNacimiento = 8,
        cNacionalidad = 9, cOcupacion = 10, cSexo = 11, cTipoDoc = 12, cNroDoc = 13, cTipoDoc2 = 14, cNroDoc2 = 15,
        cPaisResidencia = 16, cTelefono = 17, cEstadoCivil = 18, cEstadoAnterior = 20, cNroPreembarque = 21
    };
    // Row states as the colour of the name cell.
    static const QColor kModificada, kQuitada, kPreembarcada, kGrisImprime, kGrisBloqueada;

    bool PermisoAgregarPasajeroInt = false;
    bool Exito = false;
    QString RutinaVisaBrasil, EmpresaTransportista, NumeroInterno;

    // A code list: position 0 the empty pair, then the rows of its result set.
    struct ListaCodigos {
        QStringList Codigos{QString()}, Descripciones{QString()};
        // Descriptions joined by TAB after an empty first item.
        QString Items() const;
        // The position of a description shown in a cell; 0 for none.
        int Posicion(const QString& descripcion) const;
        QString CodigoEn(int posicion) const { return Codigos.value(posicion); }
    };
    ListaCodigos PaisesResidencia, TiposDocumento, TiposDocumento2, Nacionalidades, Sexos, EstadosCiviles, Ocupaciones;
    QString TipoManifiesto, CodigoPaisCabeceraOrigen, CodigoPaisCabeceraDestino, TarjIntIdentificacion;
    QString PaisAgenciaCodigo, PaisAgenciaDescripcion, MonedaCodigo, MonedaCodigoCombinacion;

    clsPasajerosParametros Parametros;
    DatosAgencia Agencia;
    std::unique_ptr<TarjetaMigratoria> Tarjetas;

    QLabel* lblBusqueda;
    CuadroCombo* cmbPaises;
    CuadroCombo* cmbTarjetas;
    QCheckBox* chkSelTodo[2];
    QPushButton* CmdPreembarcarCBarra;
    QPushButton* cmdPasajeros;
    QPushButton* cmdBusquedaPasajeros;
    QPushButton* cmdAgregarEncabezado;
    QPushButton* cmdAgregarPasajero;
    QPushButton* cmdQuitarPasajero;
    QPushButton* cmdAgregarOcupacion;
    QPushButton* cmdAgregarPaises;
    QPushButton* cmdImprimirVisas;
    QPushButton* cmdImprimirBoardingPass;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdPermisoAgregarPasajeroInt;

    // Load and save.
    void AjustarVentana();
    void CargarListaPasajeros();
    // True when the list and its pre-boarding were stored; rows the server
    // left out are named to the user and the list is reloaded.
    bool GrabarPasajeros();
    // The save; the list stays open while rows of it could not be stored.
    bool Aceptar() override;
    std::optional<Llamada> ArmarFilaPasajero(int fila);
    void chkSelTodo_Click(int indice);
    void Recargar();

    // Rows and their states.
    int EstadoFila(int fila) const;
    bool Quitada(int fila) const { return EstadoFila(fila) == 2; }
    void PintarEstado(int fila, const QColor& color);
    void MarcarFilaModificada(int fila);
    void PintarFilaSeleccionada(int fila);
    void PintarPreembarque(int fila);
    void InvertirColumnaMarca(int col);
    void ActualizarMarcarTodos(int indice);
    void ActualizarBotonQuitar(int fila);
    void EvaluarBoletoRepetido(int fila);
    void QuitarHabilitarPasajero();
    void AgregarPasajero();
    void PrepararFilaPasajero(int fila);
    void ConfigurarFechasNacimiento();
    void MostrarImprimirTarjetas(bool visible);
    void SalirDeFechaNacimiento(int fila);
    void PasarDatosPasajero(int destino);
    bool BoletoTieneDatos(int fila) const;
    int FilaOrigenArrastre = 0;

    // Save checks and the pre-boarding rows.
    bool ValidarDatosObligatorios(int fila);
    bool ArmarPreembarque(LoteLlamadas& lote);
    void HabilitarLectorBarra(bool habilitado);

    // Lists and lookups.
    void CargarListas();
    void CargarRutinasParametros();
    void OmitirResultado();
    void CargarDatosAgencia();
    static QString DescripcionDeCodigo(const ListaCodigos& lista, const QString& codigo);
    QString ObtenerNombrePais(const QString& codigo) const;
    QString ObtenerCodigoPaisInt(const QString& codigo);
    void AplicarLista(const ListaCodigos& lista, int col, int fila, bool describir);
    void AplicarListasFila(int fila);
    void AgregarOcupacion();
    void AgregarPaises();
    void AbrirEncabezado();
    int PrimeraFilaSinNumero() const;

    // Prints.
    void ImprimirManifiesto();
    void Imprimir(QPushButton*) override { ImprimirManifiesto(); }
    bool HayPasajerosSeleccionados();
    void EmitirBoardingPass();
    bool ValidarDatosBoardingPass();
    void CargarBoardingPass();
    PasajeroBoardingPass ArmarBoardingPass(int fila);
    void ImprimirTarjetasES();
    // The card routines: the fields each writes.
    enum class RutinaTarjeta { Simple, Brasil2, Brasil34, Uruguay };
    RegistroTarjeta ArmarTarjeta(RutinaTarjeta rutina, int fila);
    void ImprimirTarjetasPais(int formato, RutinaTarjeta rutina, bool& esUltima);
    // Whether the routine of a country and model exists; runs it then.
    bool ImprimirTarjetasOpcion(const QString& pais, const QString& modelo, bool& esUltima);
    // The printer-configuration file of the cards holds the three countries, each with a printer.
    static bool ConfiguracionImpresorasValida(const QString& ruta, bool* error);
    void ImprimirTarjetasBR1(bool& esUltima);
    void ImprimirTarjetasAR(bool& esUltima);
    void ImprimirTarjetasBR2(bool& esUltima);
    void ImprimirTarjetasBR34(bool& esUltima);
    void ImprimirTarjetasUY(bool& esUltima);

    QString Celda(int col, int fila) const;
    QString CeldaDe(const QString& encabezado, int fila) const;

protected:
    bool Form_Load() override;

private:
    clsGrilla m_grilla;
    bool m_cargando = false;
    bool m_filasSinGrabar = false;  // the last save left rows of the list out, named to the user
    bool LeerSiguiente();
};
