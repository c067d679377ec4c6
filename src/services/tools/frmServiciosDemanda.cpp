/*
 * Draws a chart of free or occupied seats, with a row per service and quality and a column per
 * day. BuscarServicios runs one query with several result sets, which CargarServicios, CargarDias
 * and CargarValores must consume in that order, since each takes the next pending set and relies
 * on the rows or columns laid before it. Row 1 holds the titles and m_columnasServicio divides
 * service columns from day columns; cell lookups and marks rest on both. Filter handlers compare
 * entries with m_recordados and switch printing off on a change, until a new search brings rows.
 */
#include "frmServiciosDemanda.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "app/ClsAplicacion.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/basDeclaraciones.h"

namespace {
namespace frmServiciosDemandaInterno {

// The hexadecimal forms give blue, green and red in that order, so &HC0FFFF is red 255, green 255
// and blue 192.
const QColor kAmarilloTitulo(255, 255, 192);  // &HC0FFFF
const QColor kGrisServicio(224, 224, 224);    // &HE0E0E0
const QColor kRojo(255, 0, 0);
constexpr int kTodosLosLados = LadoBorde::Izquierdo | LadoBorde::Derecho | LadoBorde::Superior | LadoBorde::Inferior;
constexpr double kLetraMinima = 6;
constexpr double kLetraMaxima = 24;

QString Marca(const QCheckBox* casilla) { return casilla->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace frmServiciosDemandaInterno
} // namespace

frmServiciosDemanda::frmServiciosDemanda(QWidget* padre)
    : Ventana(padre, QStringLiteral("Informes de Libres"))
{
    fraSeleccion = Control<QGroupBox>("fraSeleccion", QStringLiteral("Seleccion"));
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setToolTip(QStringLiteral("Empresa de los Servicios a Seleccionar"));
    cmdEmpresasSeleccionar = Control<QPushButton>("cmdEmpresasSeleccionar");
    cboCalidad = Control<CuadroCombo>("cboCalidad");
    cboCalidad->setToolTip(QStringLiteral("Calidad de los Servicios a Listar"));
    cmdCalidadesSeleccionar = Control<QPushButton>("cmdCalidadesSeleccionar");
    chkCalidadTodas = Control<QCheckBox>("chkCalidadTodas", QStringLiteral("Todas las Calidades"));
    chkCalidadTodas->setToolTip(QStringLiteral("Muestra todos los servicios sin importar la calidad"));
    fraOrigen = Control<QGroupBox>("fraOrigen", QStringLiteral("Origen"));
    cboRegionOrigen = Control<CuadroCombo>("cboRegionOrigen");
    cmdRegionOrigSeleccionar = Control<QPushButton>("cmdRegionOrigSeleccionar");
    chkRegionOrigTodos = Control<QCheckBox>("chkRegionOrigTodos", QStringLiteral("Todas las Provincias"));
    chkRegionOrigTodos->setToolTip(QStringLiteral("Incluye todos los servicios sin importar la Provincia Origen"));
    cboOrigen = Control<CuadroCombo>("cboOrigen");
    cmdOrigenesSeleccionar = Control<QPushButton>("cmdOrigenesSeleccionar");
    chkOrigenTodos = Control<QCheckBox>("chkOrigenTodos", QStringLiteral("Todas las Paradas"));
    chkOrigenTodos->setToolTip(QStringLiteral("Incluye todos los servicios sin importar el Origen"));
    fraDestino = Control<QGroupBox>("fraDestino", QStringLiteral("Destino"));
    cboRegionDestino = Control<CuadroCombo>("cboRegionDestino");
    cmdRegionDestSeleccionar = Control<QPushButton>("cmdRegionDestSeleccionar");
    chkRegionDestTodos = Control<QCheckBox>("chkRegionDestTodos", QStringLiteral("Todas las Provincias"));
    chkRegionDestTodos->setToolTip(QStringLiteral("Incluye todos los servicios sin importar la Provincia Destino"));
    cboDestino = Control<CuadroCombo>("cboDestino");
    cmdDestinosSeleccionar = Control<QPushButton>("cmdDestinosSeleccionar");
    chkDestinoTodos = Control<QCheckBox>("chkDestinoTodos", QStringLiteral("Todas las Paradas"));
    chkDestinoTodos->setToolTip(QStringLiteral("Incluye todos los servicios sin importar el Destino"));
    for (CuadroCombo* combo : {cboEmpresa, cboCalidad, cboRegionOrigen, cboOrigen, cboRegionDestino, cboDestino})
        combo->setMinimumContentsLength(18);
    cboConexion = Control<CuadroCombo>("cboConexion");
    cboConexion->hide();

    fraPeriodo = Control<QGroupBox>("fraPeriodo", QStringLiteral("Periodo"));
    txtDesde = Control<fpDateTime>("txtDesde");
    txtDesde->setToolTip(QStringLiteral("Fecha de Inicio del Reporte"));
    txtDesde->setMaximumWidth(100);
    txtDias = Control<fpLongInteger>("txtDias");
    txtDias->setToolTip(QStringLiteral("Cantidad de Dias a incluir en el reporte"));
    txtDias->SetRango(1, 30);
    txtDias->SetValor(30);
    txtDias->setMaximumWidth(40);
    fraComponentes = Control<QGroupBox>("fraComponentes", QStringLiteral("Componentes"));
    chkVendidos = Control<QCheckBox>("chkVendidos", QStringLiteral("Vendidos"));
    chkStockeados = Control<QCheckBox>("chkStockeados", QStringLiteral("Stockeados"));
    chkReservados = Control<QCheckBox>("chkReservados", QStringLiteral("Reservados"));
    fraTipo = Control<QGroupBox>("fraTipo", QStringLiteral("Tipo de Consulta"));
    optLibres = Control<QRadioButton>("optLibres", QStringLiteral("Libres"));
    optLibres->setToolTip(QStringLiteral("Todos los Asientos vendibles entre el Origen y el Destino"));
    optOcupados = Control<QRadioButton>("optOcupados", QStringLiteral("Ocupadas"));
    optOcupados->setToolTip(QStringLiteral("Todos los Asientos Ocupados entre el Origen y el Destino"));
    txtPorcentaje = Control<fpLongInteger>("txtPorcentaje");
    txtPorcentaje->SetRango(0, 100);
    txtPorcentaje->SetValor(0);
    txtPorcentaje->setMaximumWidth(40);
    optFiltrar = Control<QRadioButton>("optFiltrar", QStringLiteral("Solo ver"));
    optFiltrar->setToolTip(QStringLiteral("Trae solo los Servicios que superan el Porcentaje"));
    optPintar = Control<QRadioButton>("optPintar", QStringLiteral("Destacar"));
    optPintar->setToolTip(QStringLiteral("Trae todos los Servicios y Pinta de Rojo los que superan el Porcentaje"));
    fraVer = Control<QGroupBox>("fraVer", QStringLiteral("Ver"));
    optPorcentaje = Control<QRadioButton>("optPorcentaje", QStringLiteral("Porcentajes"));
    optPorcentaje->setToolTip(QStringLiteral("Muestra valores Porcentuales"));
    optCantidad = Control<QRadioButton>("optCantidad", QStringLiteral("Cantidad de Butacas"));
    optCantidad->setToolTip(QStringLiteral("Muestra Cantidad de Butacas"));
    // Radio buttons with the same parent exclude each other by default, and the first two pairs
    // share fraTipo; without a group for each pair, choosing Destacar would unmark Libres.
    for (auto [a, b] : {std::pair{optLibres, optOcupados}, std::pair{optFiltrar, optPintar}, std::pair{optPorcentaje, optCantidad}}) {
        auto* grupo = new QButtonGroup(this);
        grupo->addButton(a);
        grupo->addButton(b);
    }
    // Set before ConectarFiltros, so these first marks reach no handler.
    optLibres->setChecked(true);
    optPintar->setChecked(true);
    optPorcentaje->setChecked(true);
    cmdMas = Control<QPushButton>("cmdMas", QStringLiteral("+"));
    cmdMenos = Control<QPushButton>("cmdMenos", QStringLiteral("-"));
    for (QPushButton* b : {cmdMas, cmdMenos})
        b->setMaximumWidth(28);
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdImprimir->setEnabled(false);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("Servicios por Dia "));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    grdDatos = Control<vaSpread>("grdDatos");
    grdDatos->SetMaxRows(0);
    grdDatos->SetMaxCols(0);
    // The grid's own headers are off because row 1 of the data carries the titles and is frozen in
    // their place.
    grdDatos->SetDisplayColHeaders(false);
    grdDatos->SetDisplayRowHeaders(false);
    grdDatos->setMouseTracking(true);
    lblTituloCamino = Control<QLabel>("lblTituloCamino", QStringLiteral("Disponibilidad por Parada"));
    lblTituloCamino->setFont(negrita);
    grdCamino = Control<vaSpread>("grdCamino");
    grdCamino->SetMaxRows(0);
    grdCamino->SetMaxCols(0);
    grdCamino->setMouseTracking(true);
    const int anchoCamino = FuncionesVarias::TwipsAPixeles(3400, this, Qt::Horizontal);
    grdCamino->setFixedWidth(anchoCamino);
    lblTituloCamino->setFixedWidth(anchoCamino);
    grdCamino->hide();
    lblTituloCamino->hide();

    mnuDatos = new QMenu(this);
    mnuDatos->setObjectName(QStringLiteral("mnuDatos"));
    const auto accion = [this](const char* nombre, const QString& texto) {
        QAction* a = mnuDatos->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    mnuDatos_VerCamino = accion("mnuDatos_VerCamino", QStringLiteral("&Ver Camino"));
    mnuDatos_VerHojaRuta = accion("mnuDatos_VerHojaRuta", QStringLiteral("Ver &Hoja de Ruta"));
    mnuDatos_1 = mnuDatos->addSeparator();
    mnuDatos_Imprimir = accion("mnuDatos_Imprimir", QStringLiteral("&Imprimir Cuadro"));
    mnuDatos_2 = mnuDatos->addSeparator();
    mnuDatos_VerTodo = accion("mnuDatos_VerTodo", QStringLiteral("Ver &Todo"));

    namespace F = Formulario;
    F::Poner(fraSeleccion, F::Campos({
                               {"&Empresa", cboEmpresa, cmdEmpresasSeleccionar},
                               {"Calidad", cboCalidad, cmdCalidadesSeleccionar},
                               {{}, F::Control(chkCalidadTodas).Ocupa(2)},
                           }));
    for (auto [marco, region, botonRegion, todasRegiones, parada, botonParada, todasParadas] :
         {std::tuple{fraOrigen, cboRegionOrigen, cmdRegionOrigSeleccionar, chkRegionOrigTodos, cboOrigen, cmdOrigenesSeleccionar,
                     chkOrigenTodos},
          std::tuple{fraDestino, cboRegionDestino, cmdRegionDestSeleccionar, chkRegionDestTodos, cboDestino,
                     cmdDestinosSeleccionar, chkDestinoTodos}})
        F::Poner(marco, F::Campos({
                            {"Provincia", region, botonRegion},
                            {{}, F::Control(todasRegiones).Ocupa(2)},
                            {"Parada", parada, botonParada},
                            {{}, F::Control(todasParadas).Ocupa(2)},
                        }));
    F::Poner(fraPeriodo, F::Columna({F::Fila({"&Desde el", txtDesde}), F::Fila({"por", txtDias, "dias", F::Estirar()})}));
    F::Poner(fraComponentes, F::Columna({chkVendidos, chkStockeados, chkReservados}));
    F::Poner(fraTipo, F::Columna({
                          F::Fila({optLibres, optOcupados, F::Estirar()}),
                          F::Fila({"Todos los Servicios con  proporción de butacas", F::Estirar()}),
                          F::Fila({"mayor al", txtPorcentaje, "%", optFiltrar, optPintar, F::Estirar()}),
                      }));
    F::Poner(fraVer, F::Columna({optPorcentaje, optCantidad, F::Fila({"Zoom", cmdMas, cmdMenos, F::Estirar()})}));
    F::Poner(this, F::Columna({
                       F::Fila({fraSeleccion, fraOrigen, fraDestino}),
                       F::Fila({fraPeriodo, fraComponentes, fraTipo, fraVer, F::Estirar(),
                                F::Columna({B_Buscar, cmdImprimir, cmdVolver})}),
                       F::Fila({F::Control(lblTitulo).Estira(1), lblTituloCamino}),
                       F::Fila({F::Control(grdDatos).Estira(1), grdCamino}).Estira(1),
                   }));
    resize(FuncionesVarias::TwipsAPixeles(19000, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(10500, this, Qt::Vertical));

    ConectarFiltros();
    connect(B_Buscar, &QPushButton::clicked, this, [this] {
        if (ValidarFiltros())
            BuscarServicios();
    });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmServiciosDemanda::ImprimirCuadro);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdMas, &QPushButton::clicked, this, [this] { AplicarZoom(1); });
    connect(cmdMenos, &QPushButton::clicked, this, [this] { AplicarZoom(-1); });
    connect(grdDatos, &vaSpread::LeaveCell, this,
            [this](int, int, int nuevaCol, int nuevaFila, bool*) { CeldaNueva(nuevaCol, nuevaFila); });
    connect(grdDatos, &vaSpread::DblClick, this, &frmServiciosDemanda::AlternarCamino);
    // Only button 2 opens the menu. PrepararMenu has to run before popup, which returns at once
    // while the menu is still open.
    connect(grdDatos, &vaSpread::MouseUp, this, [this](int boton, int, int, int) {
        if (boton != 2)
            return;
        PrepararMenu();
        mnuDatos->popup(QCursor::pos());
    });
    connect(grdCamino, &vaSpread::MouseMove, this, [this](int, int, int x, int y) { MostrarAyudaCamino(x, y); });
    connect(mnuDatos_VerCamino, &QAction::triggered, this, [this] {
        AlternarCamino(grdDatos->ActiveCol(), grdDatos->ActiveRow());
    });
    connect(mnuDatos_VerHojaRuta, &QAction::triggered, this, &frmServiciosDemanda::VerHojaDeRuta);
    connect(mnuDatos_Imprimir, &QAction::triggered, this, &frmServiciosDemanda::ImprimirCuadro);
    connect(mnuDatos_VerTodo, &QAction::triggered, this, &frmServiciosDemanda::AjustarVista);
    NoSonCambios({this});
}

bool frmServiciosDemanda::Form_Load()
{
    FuncionesVarias::ConfigurarFecha(txtDesde);
    {
        // Filling a combo can change its text, and each change would run the handlers that
        // complete codes and tick or empty other filters; the blockers end with this scope.
        const QSignalBlocker b1(cboEmpresa), b2(cboRegionOrigen), b3(cboRegionDestino), b4(cboOrigen), b5(cboDestino);
        Aplicacion()->CargarControlesMR(this, Llamada(QStringLiteral("frmServiciosDemanda_Design3")), true);
        for (CuadroCombo* combo : {cboRegionOrigen, cboRegionDestino, cboOrigen, cboDestino})
            VaciarCombo(combo);
    }
    // Done after the blockers are gone, so the edit handler runs and can complete a company code
    // to its list item.
    cboEmpresa->setEditText(Empresa);
    const QString conexion = cboConexion->currentText().trimmed();
    // The chosen connection wins, then the first of the list, then 0 when the list is empty; text
    // that is no number also gives 0.
    m_conexion = !conexion.isEmpty() ? conexion.toInt() : (cboConexion->count() > 0 ? cboConexion->itemText(0).trimmed().toInt() : 0);
    txtDesde->SetFecha(RelojSistema::Hoy());
    grdDatos->SetLock(true);
    UbicarCamino(false);
    // The starting state is everything included. Signals stay blocked because the handlers of the
    // boxes would compare and empty combos while the window is still being set up.
    for (QCheckBox* casilla : {chkVendidos, chkStockeados, chkReservados, chkCalidadTodas, chkRegionOrigTodos, chkOrigenTodos,
                               chkRegionDestTodos, chkDestinoTodos}) {
        const QSignalBlocker bloqueo(casilla);
        casilla->setChecked(true);
    }
    // The starting texts become the base of comparison, so leaving a field untouched does not
    // count as a change. They are taken after the company was completed and the date set.
    m_recordados.Empresa = cboEmpresa->currentText();
    m_recordados.Desde = txtDesde->text();
    m_recordados.Dias = txtDias->text();
    m_recordados.Porcentaje = txtPorcentaje->text();
    // Comes last, as it asks for the qualities of the company text now in the combo.
    CargarCalidades();
    return true;
}

// ---- filters

void frmServiciosDemanda::UnirCombo(CuadroCombo* combo, QPushButton* boton, const QString& tituloTecla,
                                    const QString& tituloBoton)
{
    ComboBusqueda::Unir(combo, nullptr, {.Titulo = tituloTecla, .ModoGrafico = false});
    ComboBusqueda::DarFormaBoton(boton);
    // The lambda copies the combo and the title because it outlives this call. An empty result
    // leaves the combo as it was; a picked one goes through setEditText and so through the combo's
    // edit handler.
    connect(boton, &QPushButton::clicked, this, [combo, tituloBoton] {
        if (const QString elegido = FuncionesVarias::ComboSeleccionarDeGrilla(combo, tituloBoton, false); !elegido.isEmpty())
            combo->setEditText(elegido);
    });
}

void frmServiciosDemanda::ConectarFiltros()
{
    UnirCombo(cboEmpresa, cmdEmpresasSeleccionar, QStringLiteral("Empresa"), QStringLiteral("Empresa"));
    UnirCombo(cboCalidad, cmdCalidadesSeleccionar, QStringLiteral("Calidades"), QStringLiteral("Calidades"));
    UnirCombo(cboOrigen, cmdOrigenesSeleccionar, QStringLiteral("Localidades de Origen"), QStringLiteral("Localidades de Origen"));
    UnirCombo(cboDestino, cmdDestinosSeleccionar, QStringLiteral("Localidades de Destino"),
              QStringLiteral("Localidades de Destino"));
    UnirCombo(cboRegionOrigen, cmdRegionOrigSeleccionar, QStringLiteral("Provincias de Origen"),
              QStringLiteral("Provincia de Origen"));
    UnirCombo(cboRegionDestino, cmdRegionDestSeleccionar, QStringLiteral("Provincias de Destino"),
              QStringLiteral("Provincia de Destino"));
    cmdEmpresasSeleccionar->setToolTip(QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"));
    cmdCalidadesSeleccionar->setToolTip(QStringLiteral("Selección de calidades (CTRL-S sobre el combo)"));
    cmdRegionOrigSeleccionar->setToolTip(QStringLiteral("Selección de provincias (CTRL-S sobre el combo)"));
    cmdRegionDestSeleccionar->setToolTip(QStringLiteral("Selección de provincias (CTRL-S sobre el combo)"));
    cmdOrigenesSeleccionar->setToolTip(QStringLiteral("Selección de paradas de Origen (CTRL-S sobre el combo)"));
    cmdDestinosSeleccionar->setToolTip(QStringLiteral("Selección de paradas de Destino (CTRL-S sobre el combo)"));

    connect(cboEmpresa, &QComboBox::editTextChanged, this, [this] { Completar(cboEmpresa); });
    // The list is read again only for a new company text, or when it is still empty. With the list
    // loaded, an emptied company field returns here too, so the remembered company and its
    // qualities stay.
    connect(cboEmpresa, &CuadroCombo::LostFocus, this, [this] {
        const QString texto = cboEmpresa->currentText();
        if ((texto.isEmpty() || texto == m_recordados.Empresa) && cboCalidad->count() > 0)
            return;
        if (texto != m_recordados.Empresa)
            cmdImprimir->setEnabled(false);
        m_recordados.Empresa = texto;
        CargarCalidades();
    });
    // A quality and the mark for all of them exclude each other: text unticks the box here, and
    // ticking the box empties the combo below. VaciarCombo blocks signals, so the two do not call
    // each other in a circle.
    connect(cboCalidad, &QComboBox::editTextChanged, this, [this] {
        Completar(cboCalidad);
        if (!cboCalidad->currentText().isEmpty())
            chkCalidadTodas->setChecked(false);
    });
    connect(cboCalidad, qOverload<int>(&QComboBox::activated), this, [this] { chkCalidadTodas->setChecked(false); });
    connect(cboCalidad, &CuadroCombo::LostFocus, this, [this] { CompararExacto(cboCalidad->currentText(), m_recordados.Calidad); });
    connect(chkCalidadTodas, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada)
            VaciarCombo(cboCalidad);
        CompararExacto(cboCalidad->currentText(), m_recordados.Calidad);
    });

    // One side of the journey, origin or destination. The member pointers name the fields of
    // m_recordados that belong to it, so one set of handlers serves both sides.
    struct Lado {
        CuadroCombo* region;
        QCheckBox* todasRegiones;
        CuadroCombo* parada;
        QCheckBox* todasParadas;
        QString Recordados::*recordadaRegion;
        QString Recordados::*recordadaParada;
    };
    for (const Lado& l : {Lado{cboRegionOrigen, chkRegionOrigTodos, cboOrigen, chkOrigenTodos, &Recordados::RegionOrigen,
                               &Recordados::Origen},
                          Lado{cboRegionDestino, chkRegionDestTodos, cboDestino, chkDestinoTodos, &Recordados::RegionDestino,
                               &Recordados::Destino}}) {
        // Completar can write the full item into the same combo and so raise this signal again;
        // the inner call stops here, and the outer one goes on with the completed text. The side
        // is captured by copy, since the list being walked is gone after the loop.
        connect(l.parada, &QComboBox::editTextChanged, this, [this, l] {
            if (m_completando)
                return;
            Completar(l.parada);
            if (!l.parada->currentText().isEmpty())
                l.todasParadas->setChecked(false);
            VerificarCambio(l.parada->currentText(), m_recordados.*l.recordadaParada);
        });
        connect(l.parada, qOverload<int>(&QComboBox::activated), this, [l] { l.todasParadas->setChecked(false); });
        connect(l.parada, &CuadroCombo::LostFocus, this,
                [this, l] { VerificarCambio(l.parada->currentText(), m_recordados.*l.recordadaParada); });
        // Unticking without a stop chosen would leave neither a stop nor the mark for all, so the
        // box ticks itself again. That inner call empties the combo and compares before the outer
        // one compares in its turn.
        connect(l.todasParadas, &QCheckBox::toggled, this, [this, l](bool marcada) {
            if (marcada)
                VaciarCombo(l.parada);
            else if (l.parada->currentText().isEmpty())
                l.todasParadas->setChecked(true);
            CompararExacto(l.parada->currentText(), m_recordados.*l.recordadaParada);
        });
        // Stops depend on the province: a change of region drops the chosen stop and goes back to
        // all stops, while the stop list itself is reloaded on leaving the field.
        connect(l.region, &QComboBox::editTextChanged, this, [this, l] {
            if (m_completando)
                return;
            Completar(l.region);
            VaciarCombo(l.parada);
            l.todasParadas->setChecked(true);
            VerificarCambio(l.region->currentText(), m_recordados.*l.recordadaRegion);
        });
        connect(l.region, qOverload<int>(&QComboBox::activated), this, [this, l] {
            l.todasRegiones->setChecked(false);
            VaciarCombo(l.parada);
            l.todasParadas->setChecked(true);
        });
        // Only a valid code or an empty field loads stops. Other text is wiped with signals
        // blocked, so the edit handler above does not run for it and the stop list stays as it
        // was.
        connect(l.region, &CuadroCombo::LostFocus, this, [this, l] {
            if (FuncionesVarias::ComboValidarCodigo(l.region) || l.region->currentText().isEmpty()) {
                CargarParadas(l.region, l.parada);
                VerificarCambio(l.region->currentText(), m_recordados.*l.recordadaRegion);
            } else {
                const QSignalBlocker bloqueo(l.region);
                l.region->setEditText(QString());
            }
        });
        // Ticking drops region and stop together. Unticking with no region typed is undone, and
        // the inner call then runs the first branch.
        connect(l.todasRegiones, &QCheckBox::toggled, this, [this, l](bool marcada) {
            if (marcada) {
                VaciarCombo(l.region);
                VaciarCombo(l.parada);
                l.todasParadas->setChecked(true);
            } else if (l.region->currentText().isEmpty()) {
                l.todasRegiones->setChecked(true);
            }
        });
    }

    // Switching a pair fires toggled on both buttons; only the newly marked one acts, so a switch
    // is handled once.
    for (QRadioButton* opcion : {optLibres, optOcupados})
        connect(opcion, &QRadioButton::toggled, this, [this, opcion](bool marcada) {
            if (marcada)
                CambioDeLetra(m_tipo, opcion == optLibres ? QStringLiteral("L") : QStringLiteral("O"));
        });
    for (QRadioButton* opcion : {optPorcentaje, optCantidad})
        connect(opcion, &QRadioButton::toggled, this, [this, opcion](bool marcada) {
            if (marcada)
                CambioDeLetra(m_ver, opcion == optPorcentaje ? QStringLiteral("P") : QStringLiteral("C"));
        });
    for (QRadioButton* opcion : {optFiltrar, optPintar})
        connect(opcion, &QRadioButton::toggled, this, [this, opcion](bool marcada) {
            if (marcada)
                CambioDeLetra(m_modo, opcion == optFiltrar ? QStringLiteral("F") : QStringLiteral("P"));
        });
    // The clicked signal comes from the user and not from setChecked, so ticks set by code do not
    // clear the chart.
    for (QCheckBox* componente : {chkVendidos, chkStockeados, chkReservados})
        connect(componente, &QCheckBox::clicked, this, &frmServiciosDemanda::LimpiarResultados);
    connect(txtDesde, &fpDateTime::editingFinished, this, [this] { CompararExacto(txtDesde->text(), m_recordados.Desde); });
    // Runs at each change of the text: the chart covers the old number of days, so it is emptied
    // at once. The percentage below waits for the end of editing and leaves the chart in place.
    connect(txtDias, &QLineEdit::textChanged, this, [this] {
        CompararExacto(txtDias->text(), m_recordados.Dias);
        LimpiarResultados();
    });
    connect(txtPorcentaje, &QLineEdit::editingFinished, this, [this] {
        m_porcentaje = txtPorcentaje->text().trimmed();
        CompararExacto(txtPorcentaje->text(), m_recordados.Porcentaje);
    });
}

// The typed text completed to the item whose code it is, when there is one.
void frmServiciosDemanda::Completar(CuadroCombo* combo)
{
    // The validation can rewrite the combo's text, which raises editTextChanged and leads back
    // here; the flag cuts that second round short. The combos share it, so one completion runs at
    // a time.
    if (m_completando)
        return;
    m_completando = true;
    FuncionesVarias::ComboValidarCodigoOpcional(false, combo);
    m_completando = false;
}

// Ignores case and outer spaces, so "abc " after "ABC" keeps printing open, where CompararExacto
// would close it. Both only switch printing off: going back to the earlier text does not switch it
// on again, because the remembered text has been replaced meanwhile.
void frmServiciosDemanda::VerificarCambio(const QString& texto, QString& recordado)
{
    if (texto.trimmed().toLower() != recordado.trimmed().toLower())
        cmdImprimir->setEnabled(false);
    recordado = texto;
}

void frmServiciosDemanda::CompararExacto(const QString& texto, QString& recordado)
{
    if (texto != recordado)
        cmdImprimir->setEnabled(false);
    recordado = texto;
}

// The chart is cleared even when the letter is the same as before; printing is switched off only
// when it differs. The stored letter is a member such as m_tipo, changed in place.
void frmServiciosDemanda::CambioDeLetra(QString& guardada, const QString& nueva)
{
    LimpiarResultados();
    if (guardada != nueva)
        cmdImprimir->setEnabled(false);
    guardada = nueva;
}

// Clears the choice and the text but keeps the items. Without the blocker the edit handlers would
// answer to the emptying, and for a region would reset its stop as well.
void frmServiciosDemanda::VaciarCombo(CuadroCombo* combo)
{
    const QSignalBlocker bloqueo(combo);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

// Replaces the list with the qualities of the company and ends with none chosen. Signals are
// blocked so that texts passing through the combo while it loads do not untick chkCalidadTodas.
void frmServiciosDemanda::CargarCalidades()
{
    const QSignalBlocker bloqueo(cboCalidad);
    bool sinCache = false;
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Calidades_Empresas_Cb")).Texto(cboEmpresa->currentText()), cboCalidad,
                                 sinCache);
    VaciarCombo(cboCalidad);
}

// An empty region asks for stops without a province; otherwise the code behind the text is sent.
// The stop chosen before is dropped in either case, since it may not be in the new list.
void frmServiciosDemanda::CargarParadas(CuadroCombo* region, CuadroCombo* paradas)
{
    const QSignalBlocker bloqueo(paradas);
    bool sinCache = false;
    const QString provincia = FuncionesVarias::ComboObtenerCodigo(region);
    if (region->currentText().trimmed().isEmpty())
        Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Paradas_Cb")), paradas, sinCache);
    else
        Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Paradas_Provincias_cb")).Texto(provincia), paradas, sinCache);
    VaciarCombo(paradas);
}

void frmServiciosDemanda::LimpiarResultados()
{
    grdDatos->SetMaxRows(0);
    lblTitulo->clear();
    grdCamino->SetMaxRows(0);
    lblTituloCamino->clear();
}

// Letters for the procedure and for m_modo, m_tipo and m_ver. P is used twice, for highlighting as
// a mode and for percentages as a view, so a letter has a meaning only together with its field.
QString frmServiciosDemanda::LetraModo() const { return optFiltrar->isChecked() ? QStringLiteral("F") : QStringLiteral("P"); }
QString frmServiciosDemanda::LetraTipo() const { return optOcupados->isChecked() ? QStringLiteral("O") : QStringLiteral("L"); }
QString frmServiciosDemanda::LetraVer() const { return optCantidad->isChecked() ? QStringLiteral("C") : QStringLiteral("P"); }

// ---- search

bool frmServiciosDemanda::ValidarFiltros()
{
    // Shows the message, moves the focus and returns false, so each check can end the validation
    // in one statement and the user is told of one problem at a time.
    const auto falla = [](const QString& mensaje, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(mensaje, 0);
        foco->setFocus();
        return false;
    };
    if (txtDesde->Vacio() || !QDate::fromString(txtDesde->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return falla(QStringLiteral("Fecha Incorrecta"), txtDesde);
    if (!chkVendidos->isChecked() && !chkStockeados->isChecked() && !chkReservados->isChecked())
        return falla(QStringLiteral("Debe indicar por lo menos, un Componente"), chkVendidos);
    if (!FuncionesVarias::ComboValidarCodigo(cboOrigen))
        return falla(QStringLiteral("Debe indicar un Origen correcto de la lista"), cboOrigen);
    if (!FuncionesVarias::ComboValidarCodigo(cboDestino))
        return falla(QStringLiteral("Debe indicar un Destino correcto de la lista"), cboDestino);
    if (!FuncionesVarias::ComboValidarCodigo(cboRegionOrigen))
        return falla(QStringLiteral("Debe indicar una Region de Origen correcta de la lista"), cboRegionOrigen);
    if (!FuncionesVarias::ComboValidarCodigo(cboRegionDestino))
        return falla(QStringLiteral("Debe indicar una Region de Destino correcta de la lista"), cboRegionDestino);
    return true;
}

// The parameters go by position, so their order is part of the contract with the procedure. Dates
// are read day first but sent month first; the end is the start plus the day count, so 30 days
// from 1 June sends 1 July. The percentage goes along only in filter mode: in highlight mode 0 is
// sent, and the comparison is left to CargarValores.
Llamada frmServiciosDemanda::ArmarBusqueda() const
{
    namespace I = frmServiciosDemandaInterno;
    const QDate desde = QDate::fromString(txtDesde->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QString modo = LetraModo();
    Llamada busqueda(QStringLiteral("Servicios_Dem_Dia_Serv_Grilla6"));
    busqueda.Texto(cboEmpresa->currentText())
        .Texto(cboCalidad->currentText())
        .Texto(desde.toString(QStringLiteral("MM/dd/yyyy")))
        .Texto(desde.addDays(txtDias->Valor()).toString(QStringLiteral("MM/dd/yyyy")))
        .Texto(cboRegionOrigen->currentText())
        .Texto(cboOrigen->currentText())
        .Texto(cboRegionDestino->currentText())
        .Texto(cboDestino->currentText())
        .Texto(modo == QLatin1String("F") ? txtPorcentaje->text().trimmed() : QStringLiteral("0"))
        .Texto(LetraVer())
        .Texto(LetraTipo())
        .Texto(I::Marca(chkVendidos))
        .Texto(I::Marca(chkStockeados))
        .Texto(I::Marca(chkReservados));
    return busqueda;
}

// A copy of the filters as searched, kept in m_busqueda. Some filters can be edited while the
// chart stays, and ObtenerServicioCelda needs the start date of the chart, not that of the field.
frmServiciosDemanda::Busqueda frmServiciosDemanda::BusquedaActual() const
{
    Busqueda b;
    b.Hecha = true;
    b.Calidad = cboCalidad->currentText();
    b.RegionOrigen = cboRegionOrigen->currentText();
    b.Origen = cboOrigen->currentText();
    b.RegionDestino = cboRegionDestino->currentText();
    b.Destino = cboDestino->currentText();
    b.Desde = QDate::fromString(txtDesde->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    b.Dias = txtDias->Valor();
    b.Modo = LetraModo();
    b.Tipo = LetraTipo();
    b.Ver = LetraVer();
    b.Porcentaje = b.Modo == QLatin1String("F") ? txtPorcentaje->text().trimmed() : QStringLiteral("0");
    b.Vendidos = chkVendidos->isChecked();
    b.Stockeados = chkStockeados->isChecked();
    b.Reservados = chkReservados->isChecked();
    return b;
}

void frmServiciosDemanda::BuscarServicios()
{
    if (!basDeclaraciones::ValidarEmpresa(cboEmpresa))
        return;
    vaSpread* g = grdDatos;
    // Cleared before the question, so an answer of no leaves an empty chart. The letters are fixed
    // here too, since CargarValores goes by m_modo and not by the buttons.
    g->SetMaxRows(0);
    g->SetMaxCols(0);
    lblTitulo->clear();
    grdCamino->SetMaxRows(0);
    m_modo = LetraModo();
    m_tipo = LetraTipo();
    m_ver = LetraVer();
    m_porcentaje = m_modo == QLatin1String("F") ? txtPorcentaje->text().trimmed() : QStringLiteral("0");
    if (Plataforma::MsgBox(QStringLiteral("Esta consulta exige recursos al servidor: ") + QChar(10) +
                               QStringLiteral("¿ Esta seguro de que la selección es correcta ?"),
                           vb::vbYesNo, QStringLiteral("Atención"))
        == vb::vbNo)
        return;
    // The answered question leaves the window drawn again before the long search; no event is taken meanwhile.
    repaint();
    const Busqueda hecha = BusquedaActual();
    ClsAplicacion& app = *Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool conFilas = app.ConsultarSQLMR(false, ArmarBusqueda(), false);
    QApplication::restoreOverrideCursor();
    m_busqueda = hecha;
    if (conFilas) {
        // While m_cargando is set, MarcarCeldaActual does not turn drawing on again for the first
        // cell it marks. The zoom step comes after the three loads because it sizes rows and
        // columns by their text; it also starts the chart one point smaller.
        m_cargando = true;
        g->SetReDraw(false);
        CargarServicios();
        CargarDias();
        CargarValores();
        AplicarZoom(-1);
        g->SetReDraw(true);
        m_cargando = false;
    }
    // The rest of the walk is read and dropped.
    while (app.HayMasResultados()) {
    }
    // Row 1 is the title row, so a chart worth printing has at least 2.
    if (g->MaxRows() >= 2)
        cmdImprimir->setEnabled(true);
}

// Takes the first result set: its first record becomes the title row and the others the services,
// so grid rows match records one to one. Its field count becomes m_columnasServicio, the border
// between service columns and day columns for the other methods.
void frmServiciosDemanda::CargarServicios()
{
    namespace I = frmServiciosDemandaInterno;
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdDatos;
    const int filas = app.cantidad(), columnas = app.FieldCount();
    m_columnasServicio = columnas;
    g->SetMaxRows(filas);
    g->SetMaxCols(columnas);
    app.MoveFirst();
    QString anterior;
    const QColor tinta = palette().color(QPalette::ButtonText);
    for (int fila = 1; fila <= filas; ++fila) {
        for (int col = 1; col <= columnas; ++col)
            g->SetText(col, fila, app.Campo(col));
        const QString servicio = app.Campo(1);
        // A service repeated in the next row gets white letters in its first two columns instead
        // of empty cells: with 101, 101, 205 the second row is whitened. The text stays there for
        // GetText, on which ObtenerServicioCelda relies. The minimum covers a result with a single
        // column.
        if (servicio == anterior)
            g->Celdas(1, fila, std::min(2, columnas), fila).SetForeColor(Qt::white);
        anterior = servicio;
        app.MoveNext();
    }
    if (filas >= 2 && columnas > 0)
        g->Celdas(1, 2, columnas, filas)
            .SetBackColor(I::kGrisServicio)
            .SetFontBold(false)
            .SetCellBorder(I::kTodosLosLados, tinta, EstiloBorde::Solido);
    g->SetColsFrozen(columnas);
}

// Turns the records of the second result set into columns to the right of the services, with field
// 1 as title: after 4 service columns, 30 days fill columns 5 to 34. The condition itself moves on
// to the set, so when there is none the chart keeps its service columns only.
void frmServiciosDemanda::CargarDias()
{
    namespace I = frmServiciosDemandaInterno;
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdDatos;
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    const int dias = app.cantidad();
    for (int d = 1; d <= dias; ++d) {
        const int col = g->MaxCols() + 1;
        g->SetMaxCols(col);
        g->Celda(col, 1).SetCellType(TipoCelda::TextoFijo).SetTypeEditMultiLine(true).SetText(app.Campo(1));
        app.MoveNext();
    }
    if (g->MaxRows() >= 1 && g->MaxCols() > 0)
        g->Celdas(1, 1, g->MaxCols(), 1)
            .SetBackColor(I::kAmarilloTitulo)
            .SetTypeHAlign(AlineacionH::Centro)
            .SetFontBold(false)
            .SetCellBorder(I::kTodosLosLados, palette().color(QPalette::ButtonText), EstiloBorde::Solido);
    g->SetRowsFrozen(1);
}

// Places each record of the third result set in the cell where its service, quality and day meet.
// A set without rows gives a message, but an execution that ended in SQL_ERROR gives none here.
void frmServiciosDemanda::CargarValores()
{
    namespace I = frmServiciosDemandaInterno;
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdDatos;
    if (!app.HayMasResultados())
        return;
    if (!app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        if (app.RetornoEjecucion() != Db::SQL_ERROR)
            FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Datos"), 0);
        return;
    }
    const bool pintar = m_modo == QLatin1String("P");
    // Read from the field itself, as BuscarServicios sets m_porcentaje to 0 in highlight mode.
    const double umbral = txtPorcentaje->Valor();
    for (int r = 1; r <= app.cantidad(); ++r) {
        QString servicio = app.Campo(QStringLiteral("Servicio"));
        QString calidad = app.Campo(QStringLiteral("Calidad"));
        QString dia = app.Campo(QStringLiteral("Dia"));
        const double valor = app.Campo(QStringLiteral("Valor")).trimmed().toDouble();
        const double porcentaje = app.Campo(QStringLiteral("Porcentaje")).trimmed().toDouble();
        // The fields are copied first and the record is advanced before the lookups, so the skip
        // below cannot leave the same record current.
        app.MoveNext();
        const int fila = GrillaGetFila2(g, servicio, 1, calidad, 3);
        const int col = GrillaGetColumna(g, dia, 1);
        // A value of no service row or day column of the chart is left out.
        if (fila < 2 || col <= m_columnasServicio)
            continue;
        RangoSpread celda = g->Celda(col, fila);
        // Rounded to a whole number with halves away from zero, so 12.5 shows as 13.
        celda.SetText(QString::number(std::lround(valor))).SetTypeHAlign(AlineacionH::Centro).SetFontBold(false);
        // The threshold itself counts: with 80, a share of 80 turns red and 79.9 does not. The
        // share decides even when the cell shows a number of seats.
        if (pintar && porcentaje >= umbral)
            celda.SetBackColor(I::kRojo).SetForeColor(Qt::white).SetFontBold(true);
    }
    const int col = m_columnasServicio + 1;
    if (g->MaxRows() >= 2 && g->MaxCols() >= col) {
        // Starts on the first day of the first service row, marked and titled as after a move by
        // the user.
        g->SetActiveCell(col, 2);
        CeldaNueva(col, 2);
    }
}

// Trims and upper-cases the caller's text in place, then compares whole cells in the same form.
// The first match wins; -1 means that no row matches.
int frmServiciosDemanda::GrillaGetFila(const vaSpread* grilla, QString& texto, int col)
{
    texto = texto.trimmed().toUpper();
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (grilla->GetText(col, fila).trimmed().toUpper() == texto)
            return fila;
    return -1;
}

// Finds a row by two columns, where the first may be filled only at the head of a group: an empty
// cell inherits the last value seen above it. If row 2 holds 101 and A and row 3 an empty cell and
// B, a search for 101 and B gives row 3.
int frmServiciosDemanda::GrillaGetFila2(const vaSpread* grilla, QString& texto1, int col1, QString& texto2, int col2)
{
    texto1 = texto1.trimmed().toUpper();
    texto2 = texto2.trimmed().toUpper();
    QString grupo;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila) {
        const QString valor = grilla->GetText(col1, fila).trimmed().toUpper();
        if (!valor.isEmpty())
            grupo = valor;
        if (grupo == texto1 && grilla->GetText(col2, fila).trimmed().toUpper() == texto2)
            return fila;
    }
    return -1;
}

// The same comparison across one row; the text passed in comes back trimmed and in upper case.
int frmServiciosDemanda::GrillaGetColumna(const vaSpread* grilla, QString& texto, int fila)
{
    texto = texto.trimmed().toUpper();
    for (int col = 1; col <= grilla->MaxCols(); ++col)
        if (grilla->GetText(col, fila).trimmed().toUpper() == texto)
            return col;
    return -1;
}

// With 4 service columns the first day cell is column 5, row 2. While m_columnasServicio is 0 no
// cell qualifies.
bool frmServiciosDemanda::EsCeldaDeDia(int col, int fila) const
{
    return m_columnasServicio > 0 && col > m_columnasServicio && col <= grdDatos->MaxCols() && fila > 1 &&
           fila <= grdDatos->MaxRows();
}

// Gives the service and the departure behind a day cell. The two columns are looked up by title in
// row 1 instead of relying on fixed positions, and the title variable is set anew for the second
// search because GrillaGetColumna rewrites it.
frmServiciosDemanda::ServicioCelda frmServiciosDemanda::ObtenerServicioCelda(int fila, int col) const
{
    ServicioCelda celda;
    celda.Empresa = cboEmpresa->currentText();
    QString titulo = QStringLiteral(".Servicio");
    const int colServicio = GrillaGetColumna(grdDatos, titulo, 1);
    titulo = QStringLiteral(".Hora");
    const int colHora = GrillaGetColumna(grdDatos, titulo, 1);
    celda.Servicio = colServicio > 0 ? grdDatos->GetText(colServicio, fila) : QString();
    // The day of a column is told by its title's day of the month, from the chart's first day on.
    const QDate desde = m_busqueda.Hecha ? m_busqueda.Desde : QDate::fromString(txtDesde->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    QDate fecha = desde;
    // The last two characters of the title are read as the day number. With 4 service columns,
    // column 7 and a chart from 30 June, a title ending in 02 is tried against 1 July and then 2
    // July, which matches. The first day column skips the loop and, like a title without a match,
    // keeps the start date.
    const int dia = grdDatos->GetText(col, 1).trimmed().right(2).toInt();
    for (int j = 1; j <= col - m_columnasServicio - 1; ++j) {
        if (dia == desde.addDays(j).day()) {
            fecha = desde.addDays(j);
            break;
        }
    }
    celda.Salida = fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                   (colHora > 0 ? grdDatos->GetText(colHora, fila).trimmed() : QString());
    return celda;
}

// ---- the current cell

void frmServiciosDemanda::LimpiarMarcaServicios()
{
    namespace I = frmServiciosDemandaInterno;
    // Takes the bold off the service cells below the titles and gives them their full borders
    // again; colours stay, including the white of repeated services.
    vaSpread* g = grdDatos;
    if (g->MaxRows() >= 2 && m_columnasServicio > 0)
        g->Celdas(1, 2, m_columnasServicio, g->MaxRows())
            .SetFontBold(false)
            .SetCellBorder(I::kTodosLosLados, palette().color(QPalette::ButtonText), EstiloBorde::Solido);
}

void frmServiciosDemanda::LimpiarMarcaTitulos()
{
    namespace I = frmServiciosDemandaInterno;
    vaSpread* g = grdDatos;
    if (g->MaxRows() >= 1 && g->MaxCols() > 0)
        g->Celdas(1, 1, g->MaxCols(), 1)
            .SetFontBold(false)
            .SetCellBorder(I::kTodosLosLados, palette().color(QPalette::ButtonText), EstiloBorde::Solido);
}

// Draws the current cell as the corner of two bands: for row 5, column 7, row 5 is bordered from
// column 1 to 7 and column 7 from row 1 to 5, with the service cells and the day title in bold.
// Each reset has to come before the marks in its own area, or it would wipe them.
void frmServiciosDemanda::MarcarCeldaActual(int fila, int col)
{
    namespace I = frmServiciosDemandaInterno;
    vaSpread* g = grdDatos;
    const QColor tinta = palette().color(QPalette::ButtonText);
    g->SetReDraw(false);
    if (g->MaxRows() >= 2 && g->MaxCols() > m_columnasServicio)
        g->Celdas(m_columnasServicio + 1, 2, g->MaxCols(), g->MaxRows()).SetCellBorder(I::kTodosLosLados, QColor(), EstiloBorde::Ninguno);
    LimpiarMarcaServicios();
    g->Celdas(1, fila, col, fila).SetCellBorder(I::kTodosLosLados, tinta, EstiloBorde::Solido);
    g->Celdas(1, fila, m_columnasServicio, fila).SetFontBold(true);
    LimpiarMarcaTitulos();
    g->Celdas(col, 1, col, fila).SetCellBorder(I::kTodosLosLados, tinta, EstiloBorde::Solido);
    g->Celda(col, 1).SetFontBold(true);
    // During a load drawing stays off here, as the sizes of rows and columns are still to be set.
    if (!m_cargando)
        g->SetReDraw(true);
    MostrarTituloCelda(fila, col);
}

// Cuts Salida by position: the first 10 characters are the date and the last 5 the time, so the
// hour column has to hold five characters.
void frmServiciosDemanda::MostrarTituloCelda(int fila, int col)
{
    const ServicioCelda celda = ObtenerServicioCelda(fila, col);
    lblTitulo->setText(QStringLiteral("Servicio ") + celda.Servicio + QStringLiteral(" del día ") + celda.Salida.left(10) +
                       QStringLiteral(" de las ") + celda.Salida.right(5) + QStringLiteral(" horas"));
}

// Takes column before row, while MarcarCeldaActual takes row first. A negative position is
// ignored; a service column or the title row only resets the marks of its own area. For a day cell
// the path list follows along, but only while it is open.
void frmServiciosDemanda::CeldaNueva(int col, int fila)
{
    if (col < 0 || fila < 0)
        return;
    if (col <= m_columnasServicio) {
        LimpiarMarcaServicios();
    } else if (fila <= 1 || fila > grdDatos->MaxRows()) {
        LimpiarMarcaTitulos();
    } else {
        MarcarCeldaActual(fila, col);
        // This asks for the grid's own hidden state, so the answer does not depend on whether the
        // window is on screen.
        if (!grdCamino->isHidden()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            CargarCamino(col, fila);
            QApplication::restoreOverrideCursor();
        }
    }
}

// Changes the letter size of the whole chart by the given points, kept between 6 and 24, and
// refits rows and columns to it. At 6 a further step down leaves the size alone but still refits.
void frmServiciosDemanda::AplicarZoom(int paso)
{
    namespace I = frmServiciosDemandaInterno;
    vaSpread* g = grdDatos;
    if (g->MaxCols() == 0 || g->MaxRows() == 0)
        return;
    // A font set in pixels reports -1 points; the window's own font then gives the base.
    const double actual = g->Efectivo(1, 1).fuente.pointSizeF();
    const double tamano = std::clamp((actual > 0 ? actual : font().pointSizeF()) + paso, I::kLetraMinima, I::kLetraMaxima);
    g->SetReDraw(false);
    g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetFontName(QStringLiteral("Arial")).SetFontSize(tamano);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(tamano);
    const QFontMetricsF medida(letra);
    // The font height comes in pixels and is turned into points: at 96 dots per inch the factor is
    // 0.75, so letters 16 pixels high need 12 points, or 14.4 with the added fifth. A title row of
    // two lines gets 28.8.
    const double puntosPorPixel = 72.0 / std::max(1, logicalDpiY());
    int lineas = 1;
    for (int col = 1; col <= g->MaxCols(); ++col)
        lineas = std::max(lineas, int(g->GetText(col, 1).count(QLatin1Char('\n'))) + 1);
    const double alto = medida.height() * puntosPorPixel;
    g->SetRowHeight(1, 1.2 * alto * lineas);
    for (int fila = 2; fila <= g->MaxRows(); ++fila)
        g->SetRowHeight(fila, 1.2 * alto);
    // Measured after the new size is set, with a tenth added as margin.
    for (int col = 1; col <= g->MaxCols(); ++col)
        g->SetColWidth(col, 1.1 * g->MaxTextColWidth(col));
    g->SetReDraw(true);
}

ZOLM_VENTANA(frmServiciosDemanda)

#include "moc_frmServiciosDemanda.cpp"
