#pragma once
// The passenger seat board the transfer, reseating and linking windows move
// passengers on. Each of its two sides shows one service twice: as a
// passenger grid (a row per seat, two columns per stop, every ticket,
// reservation, stock seat, standing passenger or insurance place a coloured
// bar from its origin to its destination) and as the coach's seat map,
// whose seats are free, partial or full by what the grid holds. The board
// loads and draws the sides, follows the pointer (stretching a ticket's end,
// starting drags), places several items at once all or nothing, selects by
// criteria, restacks, keeps the waste bin and lists the items of a
// transaction. The window supplies the loading call, its drop rules on the
// grids (signal Soltado), its locks and its save.
//
//   auto* tablero = new TableroPasajeros(TableroPasajeros::Uso::Traspaso, this);
//   tablero->Servicio1 = {empresa, codigo, calidad, salida};
//   tablero->CargarLado(1, Llamada("Servicios_Revoleo_Cargar2")...);
//
// Rows and columns of the passenger grids are counted as GrillaPasajeros
// counts them (row 0 the stops, column 0 the seats); the information grid
// grdBoletos keeps its three heading rows in its rows 1 to 3.

#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "ItemTablero.h"

class ClsAplicacion;
class GrillaPasajeros;
class Llamada;
class LoteLlamadas;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class clsDistribucion;
class vaSpread;

class TableroPasajeros : public QWidget {
    Q_OBJECT
public:
    enum class Uso { Traspaso, Reubicacion, Vinculacion };

    struct ClaveServicio {
        QString Empresa;
        QString Codigo;
        QString Calidad;
        QDateTime Fecha;
        bool Vacia() const { return Empresa.trimmed().isEmpty() || Codigo.trimmed().isEmpty() || !Fecha.isValid(); }
    };
    struct Parada {
        QString Codigo;
        QString Nombre;
    };
    struct Embarque {
        QString Parada;
        QString Hora;   // "dd/mm/yyyy hh:nn"
    };
    // One grid's pop-up menu and its entries.
    struct MenuGrilla {
        QMenu* Menu = nullptr;
        QMenu* Seleccionar = nullptr;
        QAction* AmontonarArriba = nullptr;
        QAction* AmontonarAbajo = nullptr;
        QAction* Quitar = nullptr;
        QAction* Origen = nullptr;
        QAction* Destino = nullptr;
        QAction* OrigenDestino = nullptr;
        QAction* Transaccion = nullptr;
        QAction* Todos = nullptr;   // null in the reseating window
    };

    TableroPasajeros(Uso uso, QWidget* padre);
    ~TableroPasajeros() override;
    // Lays the board out, the window's own controls beside service 2's title.
    void Disponer(const QList<QWidget*>& junto2 = {});

    const Uso UsoTablero;

    // ---- the board's controls
    QLabel* lblTitulo3;
    QLabel* lblCodigoServicio1;
    QLabel* lblFecha1;
    QLabel* lblTitulo5;
    QLabel* lblCodigoServicio2;
    QLabel* lblFecha2;
    GrillaPasajeros* grdServicio1;
    GrillaPasajeros* grdServicio2;
    vaSpread* grdGrillaSuperior1;
    vaSpread* grdGrillaInferior1;
    vaSpread* grdGrillaSuperior2;
    vaSpread* grdGrillaInferior2;
    vaSpread* grdCalidades1;
    vaSpread* grdCalidades2;
    QLabel* lblRefLibre;
    QLabel* lblRefParcial;
    QLabel* lblRefCompleto;
    QLabel* Label3;   // side 2's free, partial and full
    QLabel* Label2;
    QLabel* Label1;
    QLabel* lblRefBoletosSC;
    QLabel* lblRefBoletosCC;
    QLabel* lblRefReservasSC;
    QLabel* lblRefStockSC;
    QLabel* lblRefParadosSC;
    QLabel* lblRefParadosCC;
    QLabel* lblRefSegurosSC;
    QLabel* lblRefSegurosCC;
    QLabel* picPapelera;
    QLabel* lblPapeleraCantidad;
    QPixmap imgPapeleraLlena;
    QPixmap imgPapeleraVacia;
    QGroupBox* fraInfo;
    QRadioButton* optInfoNada;
    QRadioButton* optInfoTransaccion;
    QRadioButton* optInfoTodos;
    vaSpread* grdBoletos;
    QSplitter* SSSplitter1;
    QPushButton* cmdZoomColsIn;
    QPushButton* cmdZoomColsOut;
    QPushButton* cmdZoomRowsIn;
    QPushButton* cmdZoomRowsOut;
    QCheckBox* chkRespetarUbicacion;
    MenuGrilla mnuPop1;
    MenuGrilla mnuPop2;

    // The window's rule on a press (presion) or a release on a passenger
    // grid, asked before the board's own handling: false stops it there.
    std::function<bool(GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto, bool presion)> FiltroPuntero;

    // ---- the board's state
    ClaveServicio Servicio1;
    ClaveServicio Servicio2;
    ListaItems Items;
    QVector<Parada> ParadasGrilla1;   // stop k of the grid at k - 1
    QVector<Parada> ParadasGrilla2;
    QVector<Embarque> EmbarquesServicio1;
    QVector<Embarque> EmbarquesServicio2;
    std::unique_ptr<clsDistribucion> PlanoServicio1;
    std::unique_ptr<clsDistribucion> PlanoServicio2;
    bool HayMultiCalidad = false;
    bool CambiaOrigen = false;
    bool CambiaDestino = false;
    qint32 ParadosMaximo1 = 0;
    qint32 ParadosMaximo2 = 0;
    QVector<ItemTablero> Seleccion1;
    QVector<ItemTablero> Seleccion2;
    bool HaySeleccion1 = false;
    bool HaySeleccion2 = false;
    QString CriterioOrigen;
    QString CriterioDestino;
    QString CriterioTransaccion = QStringLiteral("0");
    QVector<ItemTablero> Papelera;
    qint32 TransaccionResaltada = 0;
    bool Amontonando = false;
    bool GrillaActiva1 = true;
    QString ItemApuntado;
    bool EstiramientoArmado = false;
    qint32 ExtremoEstirado = 0;
    bool RecienSoltado = false;
    QColor ColorCeldaVacia;
    // A ticket's origin end released over the seat column takes the first
    // stop (the earlier windows); otherwise nothing changes there.
    bool OrigenSobreButacasAlPrincipio = false;

    // ---- colours
    static const QColor ColorLibre, ColorParcial, ColorCompleto, ColorMarcaReserva;
    QColor ColorItem(const ItemTablero& item, bool marcado) const;

    // ---- the side a control stands for
    GrillaPasajeros* Grilla(int lado) const;
    int LadoDe(const QWidget* grilla) const;
    clsDistribucion* Plano(int lado) const;
    QVector<ItemTablero>& Seleccion(int lado);
    bool& HaySeleccion(int lado);
    const ClaveServicio& Servicio(int lado) const;
    MenuGrilla& Menu(int lado);

    // ---- loading and drawing
    // The window's load: the bin empty, the selections and stop tables
    // emptied, the legend coloured, both grids of one empty cell.
    void Preparar();
    // A side from its loading call's seven result sets (seats, stops, items,
    // seat-map cells, boarding times, header, seat map's key); false when
    // the call failed (the application object has shown why).
    bool CargarLado(int lado, const Llamada& llamada);
    // The reseating's new seat map on side 2 (seats, stops, cells, boarding
    // times, the map's key, a row read past, its classes).
    bool CargarNuevaDistribucion(const Llamada& llamada);
    // Whether an item stands elsewhere than the loads left it (another
    // side, seat, stretch or the bin): moves the window has not saved.
    bool HayMovimientos() const;
    // What the items hold now counts as loaded (a load does it).
    void TomarCargados();
    void ConfigurarGrillaPasajeros(GrillaPasajeros* g);
    void DibujarItems(GrillaPasajeros* g, int lado, bool limpiar);
    // Draws item i on its side's grid, first erasing the span it was last
    // painted on (ColumnaDesdeAnterior..ColumnaHastaAnterior) from the
    // previous grid's row when asked.
    void DibujarItem(int indice, bool borrar = false, int filaAnterior = 0, bool marcado = false,
                     GrillaPasajeros* anterior = nullptr);
    int FilaDeButaca(const GrillaPasajeros* g, const QString& butaca) const;
    int BuscarFilaButaca(const GrillaPasajeros* g, const QString& butaca) const;
    int ColumnaDeParada(const GrillaPasajeros* g, const QString& parada, bool esOrigen) const;
    QString ParadaDeColumna(GrillaPasajeros* g, int col) const;
    QString ButacaDeFila(GrillaPasajeros* g, int fila) const;
    QString EmbarqueDeParada(int lado, const QString& parada) const;
    // The row of an item on its grid: its seat's, or its own without a seat.
    int FilaDeItem(const ItemTablero& item) const;
    void SubirFilasParados(int lado, int filaQuitada);
    // A new last row on the grid, as high as the one above it.
    int AgregarFilaParado(GrillaPasajeros* g);
    void ColorearPlano(bool lado1, bool soloDos = false, const QString& butacaA = QString(),
                       const QString& butacaB = QString(), bool dejarRedibujo = false);
    void ColorearReferencias();
    // The seat-state colour of a grid row by the cells it has taken.
    QColor ColorOcupacionFila(const GrillaPasajeros* g, int fila, int lado) const;
    // The class of a seat on a side: its class in the seat map, or the
    // service's quality when it has none or the map lacks the seat.
    QString CalidadDeButaca(int lado, const QString& butaca) const;
    // Whether a seat map shown has classes, so that a change of class is asked.
    bool MultiCalidad() const;
    // A seated move between seats of different classes, asked when the maps
    // have classes; false (the focus on foco) when the user declines.
    bool ConfirmarCalidad(int ladoOrigen, const QString& butacaOrigen, int ladoDestino, const QString& butacaDestino,
                          QWidget* foco);
    // The date of a placement that names no service.
    static QDateTime SinFecha();
    // The service lock ("TRP" transfer, "PRV" link): false, with its message
    // shown, when refused or when the call failed.
    static bool BloquearServicio(ClsAplicacion& app, bool bloquear, const QString& empresa, const QString& codigo,
                                 const QDateTime& salida, const QString& operacion);

    // ---- pointing and dragging
    bool TramoLibreEnFila(int col1, int col2, int fila, const QString& indice) const;
    int ColumnaLibreLimite(const GrillaPasajeros* g, bool haciaOrigen, int col, int fila, int colInicio) const;
    void LimpiarTramoRecortado(ItemTablero& item, int fila, bool extremoOrigen);
    // The item a drag carries from a grid: the index in its current cell (0 none).
    int ItemDeGrilla(const GrillaPasajeros* g) const;
    // A grid's drop, as its receptor gives it: the row and column under the point.
    static bool CeldaDeSoltado(const GrillaPasajeros* g, QPoint punto, int* fila, int* col);

    // ---- placing moved items (each all or nothing: true when placed)
    // The bin onto a side: the transfer's form, or in the reseating the one
    // that keeps every seat number and asks no class.
    // In the reseating a seated item whose own seat number the new map
    // lacks or has taken takes the free seat row under the pointer
    // (filaSoltada), or the next free one below it, then above it.
    bool VaciarPapeleraEnGrilla(GrillaPasajeros* g, int lado, int filaSoltada = 0);
    bool PasarSeleccionAGrilla1();
    bool PasarSeleccionAGrilla2();
    bool ValidarPapelera(const GrillaPasajeros* g);
    bool ValidarCambioOrigenDestino();
    bool ValidarSentidoSeleccion(const GrillaPasajeros* g) const;
    // Which stops a placement looks up first on the target grid: the sale's
    // or the present ones (the other when missing, then the first or last stop).
    enum class Tramo { Venta, Actual };
    // The first free seat row for the copy over its span, marked; the
    // copy's seat becomes the row's.
    bool ReservarFila(ItemTablero& copia, GrillaPasajeros* g, Tramo tramo);
    // Every seated copy a row, or none marked.
    bool ReservarTodas(QVector<ItemTablero>& copias, GrillaPasajeros* g, Tramo tramo);
    // The reseating's form: each seated copy its own seat number, those
    // left without one any free seat row from filaSoltada on; none marked
    // when one finds no row.
    bool ReservarEnReubicacion(QVector<ItemTablero>& copias, GrillaPasajeros* g, int filaSoltada);
    bool CeldasLibres(int fila, int col1, int col2, const GrillaPasajeros* g) const;
    bool FilaLibre(int fila, int col1, int col2, const GrillaPasajeros* g, qint32 butaca) const;
    void BorrarMarcas(GrillaPasajeros* g);
    int ContarParados(int lado) const;
    void ControlarParados(int lado);
    // The columns of an item's span on a grid; stops in the other order
    // there give the whole journey. False on a grid without stops.
    bool SpanEn(const ItemTablero& item, const GrillaPasajeros* g, Tramo tramo, int* desde, int* hasta) const;
    bool RespetarUbicacion() const;
    QString MensajeSinEspacio() const;
    // Item i onto a side, on those columns and that seat (seatless: a new
    // last row there, its old row taken out), stamped with the side's
    // service and the date given.
    void Trasladar(int indice, int lado, int desde, int hasta, qint32 butaca, const QString& embarque,
                   const QDateTime& fecha);
    // A seat row that takes a seated item over those columns: it has a seat
    // and the cells are free.
    bool FilaDisponible(const GrillaPasajeros* g, int fila, int desde, int hasta) const;
    // A dropped item of side 1 onto side 2, its checks passed: on those
    // columns and that seat (none without one), with those stops and
    // boarding; side 1's map refreshed for the seat it leaves and for
    // otraButaca1, side 2's for the one it takes.
    void PasarItemAlLado2(int indice, int fila, int desde, int hasta, const QString& butaca, const QString& origen,
                          const QString& destino, const QString& embarque, const QString& otraButaca1);
    // After a move: the grid's current cell on the item (row 0: left where
    // it is), the panel on it, its transaction's seats repainted in
    // information mode 1, the focus on the grid.
    void MostrarMovido(GrillaPasajeros* g, int indice, int fila);
    // The dragged seated item of a grid onto the drop row of the same grid,
    // on its columns (the class asked when it changes); false when refused.
    bool ReubicarEnServicio(GrillaPasajeros* g, int fila);

    // ---- saves
    // One passenger row of a seat-move batch: the service it is on now and
    // the one it was loaded from, or both the fixed service given.
    static Llamada FilaLote(const QString& procedimiento, const QString& empresaEnvia, const ItemTablero& it,
                            const ClaveServicio* servicioFijo = nullptr);
    // The seat-move batch of the transfer and the linking: the clear call,
    // one row per passenger, the apply call with both services' keys, the
    // user and the window's form ("0" transfer, "1" linking; an apply call
    // that takes no form is given an empty one).
    LoteLlamadas LoteTraspaso(const QString& empresaEnvia, const QString& usuario, const QString& forma,
                              const QString& alta = QStringLiteral("Servicios_Revoleo_Alta3")) const;
    // A date and time as the windows are given them, day or month first.
    static QDateTime LeerFecha(const QString& texto, bool mesPrimero);

    // ---- selection, restacking, bin and information
    int ModoInformacion() const;
    void MostrarInformacion(qint32 transaccion, int indice);
    void ReiniciarInformacion();
    void SeleccionarItems(GrillaPasajeros* g, bool origen, bool destino, bool transaccion, bool todos);
    void QuitarSeleccion(GrillaPasajeros* g, bool repintar);
    void Amontonar(int lado, GrillaPasajeros* g, bool adelante);
    bool AmontonarEnTramo(const QString& paradaDesde, const QString& paradaHasta, const QString& butaca, int col1,
                          int col2, GrillaPasajeros* g, int lado, bool adelante);
    void ActualizarPapelera();
    void BorrarCeldasItem(const ItemTablero& item);
    void ResaltarTransaccion(int indice);
    void PintarButacasTransaccion(qint32 nueva);
    QColor ColorOcupacionButaca(const ItemTablero& item, const QString& butaca) const;
    // Item i as a selection or the bin keeps it: its index and its grid row.
    ItemTablero CopiaDeItem(int indice) const;
    void picPapelera_DragDrop(QWidget* origen);
    // The information grid in its own coordinates: rows 0 to 2 the headings.
    QString CeldaInformacion(int fila, int col) const;
    int FilasInformacion() const;

    // ---- seat-map panels, information header and zoom
    void DimensionarGrillasServicio(int lado);
    // The size class of a side's map as its decks show it, and the extent of
    // cells in use (largest row and column).
    int ClaseTamanoPlano(int lado, int* mayorFila = nullptr, int* mayorColumna = nullptr) const;
    void DimensionarGrillaPiso(vaSpread* g, int clase, int mayorFila, int mayorColumna);
    // A seat-map panel's least width: its decks and legend whole, up to a third of the screen.
    void AjustarAnchoPanel(int lado);
    void AjustarDivisor();
    void PrepararGrillaBoletos();
    void AplicarZoom(GrillaPasajeros* g, bool agrandar, bool filas);

Q_SIGNALS:
    // A drop on a passenger grid: the target, the control dragged and the
    // row and column under the pointer (-1 off the cells).
    void Soltado(GrillaPasajeros* destino, QWidget* origen, int fila, int col);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Cargado {
        QString Codigo, Origen, Destino;
        QDateTime Fecha;
        qint32 Butaca = 0;
        int Servicio = 0;   // the side it stood on; 0 in the waste bin
    };
    QVector<Cargado> m_cargados;   // by item index

    ClsAplicacion& App() const;
    void CrearControles();
    void CrearMenus();
    void CargarGrillaPasajeros(GrillaPasajeros* g, int lado, bool conItems);
    void CargarFilasYParadas(GrillaPasajeros* g);
    void CargarItems(GrillaPasajeros* g, int lado);
    void CargarEmbarques(int lado);
    void CargarCalidadesNuevaDistribucion();
    void NuevoPlano(int lado);
    void LeerCabecera(int lado);
    bool SiguienteResultado();
    void Hover(GrillaPasajeros* g, Qt::MouseButtons botones, QPoint punto);
    void Presionar(GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto);
    void Soltar(GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto);
    void CompletarEstiramiento(QPoint punto);
    void MostrarMenu(int lado, QPoint global);
    void PapeleraPresionada();
    void TerminarSeleccionColocada();
    QLabel* Referencia(const char* nombre, const QString& texto, const QColor& color);
    QLabel* EstadoButaca(const char* nombre, const QString& texto, const QColor& color);
    QWidget* PanelPlano(int lado);

    QScrollArea* m_panelPlano1 = nullptr;
    QScrollArea* m_panelPlano2 = nullptr;
    QWidget* m_herramientas = nullptr;
    QWidget* m_filaInferior = nullptr;
    QPixmap m_iconoArrastre;
};
