#pragma once
// The free-seat chart of a company's services over a period of days: for
// every service (and quality) and day, the seats free or taken between an
// origin and a destination, as a percentage or a number of seats, counting
// sold, stocked and reserved seats as asked; above a threshold only, or all
// with the cells at or above it painted red. A day cell opens its service's
// seats stop by stop (grdCamino); the chart prints as Servicios_Libres.Rpt
// and the grid's menu opens the service's route sheet.
//
//   auto v = RegistroVentanas::Crear("frmServiciosDemanda", tablero);
//   v->Fijar("Empresa", combo).Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(control));
//   Plataforma::MostrarModal(v.get());

#include <QDate>
#include <QPointer>
#include <QString>

#include "app/Llamada.h"
#include "ui/Ventana.h"

class CuadroCombo;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class fpDateTime;
class fpLongInteger;
class vaSpread;

class frmServiciosDemanda : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QObject* ObjetoCrystal READ Crystal WRITE SetCrystal)
public:
    explicit frmServiciosDemanda(QWidget* padre = nullptr);

    QString Empresa;
    QObject* Crystal() const { return m_crystal; }
    void SetCrystal(QObject* control) { m_crystal = control; }

    // The first row (from 1) whose cell in the column equals the text
    // (trimmed, any case); -1 when none. The text is left upper-cased and trimmed.
    static int GrillaGetFila(const vaSpread* grilla, QString& texto, int col);
    // The same for two columns, the first read as grouped: an empty cell
    // belongs to the value of the rows above it.
    static int GrillaGetFila2(const vaSpread* grilla, QString& texto1, int col1, QString& texto2, int col2);
    // The first column (from 1) whose cell in the row equals the text; -1 when none.
    static int GrillaGetColumna(const vaSpread* grilla, QString& texto, int fila);

    // The search call as the filters stand now.
    Llamada ArmarBusqueda() const;
    // The service of a day cell: company, code and departure "dd/mm/yyyy hh:mm".
    struct ServicioCelda {
        QString Empresa;
        QString Servicio;
        QString Salida;
    };
    ServicioCelda ObtenerServicioCelda(int fila, int col) const;
    // Whether the cell is a day cell of a service row.
    bool EsCeldaDeDia(int col, int fila) const;
    // The context menu's items as they show for the grid's active cell.
    void PrepararMenu();
    int ConexionNumero() const { return m_conexion; }

    QGroupBox* fraSeleccion;
    CuadroCombo* cboEmpresa;
    QPushButton* cmdEmpresasSeleccionar;
    CuadroCombo* cboCalidad;
    QPushButton* cmdCalidadesSeleccionar;
    QCheckBox* chkCalidadTodas;
    QGroupBox* fraOrigen;
    CuadroCombo* cboRegionOrigen;
    QPushButton* cmdRegionOrigSeleccionar;
    QCheckBox* chkRegionOrigTodos;
    CuadroCombo* cboOrigen;
    QPushButton* cmdOrigenesSeleccionar;
    QCheckBox* chkOrigenTodos;
    QGroupBox* fraDestino;
    CuadroCombo* cboRegionDestino;
    QPushButton* cmdRegionDestSeleccionar;
    QCheckBox* chkRegionDestTodos;
    CuadroCombo* cboDestino;
    QPushButton* cmdDestinosSeleccionar;
    QCheckBox* chkDestinoTodos;
    CuadroCombo* cboConexion;
    QGroupBox* fraPeriodo;
    fpDateTime* txtDesde;
    fpLongInteger* txtDias;
    QGroupBox* fraComponentes;
    QCheckBox* chkVendidos;
    QCheckBox* chkStockeados;
    QCheckBox* chkReservados;
    QGroupBox* fraTipo;
    QRadioButton* optLibres;
    QRadioButton* optOcupados;
    fpLongInteger* txtPorcentaje;
    QRadioButton* optFiltrar;
    QRadioButton* optPintar;
    QGroupBox* fraVer;
    QRadioButton* optPorcentaje;
    QRadioButton* optCantidad;
    QPushButton* cmdMas;
    QPushButton* cmdMenos;
    QPushButton* B_Buscar;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;
    QLabel* lblTitulo;
    vaSpread* grdDatos;
    QLabel* lblTituloCamino;
    vaSpread* grdCamino;
    QMenu* mnuDatos;
    QAction* mnuDatos_VerCamino;
    QAction* mnuDatos_VerHojaRuta;
    QAction* mnuDatos_1;
    QAction* mnuDatos_Imprimir;
    QAction* mnuDatos_2;
    QAction* mnuDatos_VerTodo;

protected:
    bool Form_Load() override;

private:
    // What a search asked: the chart kept on the server and printed is that search's.
    struct Busqueda {
        bool Hecha = false;
        QString Calidad, RegionOrigen, Origen, RegionDestino, Destino;
        QDate Desde;
        int Dias = 0;
        QString Modo, Tipo, Ver, Porcentaje;
        bool Vendidos = false, Stockeados = false, Reservados = false;
    };
    struct Recordados {
        QString Empresa, RegionOrigen, RegionDestino, Origen, Destino, Calidad, Desde, Dias, Porcentaje;
    };

    // ---- filters
    void ConectarFiltros();
    void UnirCombo(CuadroCombo* combo, QPushButton* boton, const QString& tituloTecla, const QString& tituloBoton);
    void Completar(CuadroCombo* combo);
    void VerificarCambio(const QString& texto, QString& recordado);
    void CompararExacto(const QString& texto, QString& recordado);
    void CargarCalidades();
    void CargarParadas(CuadroCombo* region, CuadroCombo* paradas);
    void VaciarCombo(CuadroCombo* combo);
    void CambioDeLetra(QString& guardada, const QString& nueva);
    void LimpiarResultados();
    // ---- search and grid
    bool ValidarFiltros();
    void BuscarServicios();
    void CargarServicios();
    void CargarDias();
    void CargarValores();
    void LimpiarMarcaServicios();
    void LimpiarMarcaTitulos();
    void MarcarCeldaActual(int fila, int col);
    void MostrarTituloCelda(int fila, int col);
    void CeldaNueva(int col, int fila);
    void AplicarZoom(int paso);
    int ColumnasServicio() const { return m_columnasServicio; }
    QString LetraModo() const;
    QString LetraTipo() const;
    QString LetraVer() const;
    // ---- stop pane (frmServiciosDemanda_Camino.cpp)
    void AlternarCamino(int col, int fila);
    void CargarCamino(int col, int fila);
    void MostrarAyudaCamino(int x, int y);
    void UbicarCamino(bool visible);
    // ---- printing and menu (frmServiciosDemanda_Impresion.cpp)
    void ImprimirCuadro();
    void VerHojaDeRuta();
    void AjustarVista();
    QString DescripcionSeleccion(const Busqueda& b) const;
    Busqueda BusquedaActual() const;

    QPointer<QObject> m_crystal;
    int m_conexion = 0;
    int m_columnasServicio = 0;
    bool m_cargando = false;
    bool m_completando = false;
    bool m_ajustado = false;
    double m_altoFila2 = 0;
    double m_letraGuardada = 0;
    QString m_modo = QStringLiteral("P"), m_tipo = QStringLiteral("L"), m_ver = QStringLiteral("P");
    QString m_porcentaje = QStringLiteral("0");
    Recordados m_recordados;
    Busqueda m_busqueda;
};
