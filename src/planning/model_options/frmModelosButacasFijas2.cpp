/*
 * Draws a vehicle's seat map on two grids and keeps which seats are fixed to which agency, shown
 * as a tree of agencies with their seats. Loading draws the map, saves each seat's text colour,
 * reads the fixed seats and the stops from the results of one call, and then sizes the grids. Two
 * collections, of held and of picked seats, decide the colours laid over the map, and each repaint
 * starts from the base drawing. Tree nodes, their order and the assignments share one key per node
 * and must be changed together. The legends under the map hold the colours the seats are painted
 * with.
 */
#include "frmModelosButacasFijas2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "planning/routes/CatalogosPlanificacion.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsDistribucion.h"

namespace {
namespace frmModelosButacasFijas2Interno {

// The side in pixels of the drawn pictures; the tree's icon size uses it too, so they are shown
// unscaled.
constexpr int kLado = 16;

// The fill is needed because a new QPixmap starts with undefined contents.
QPixmap Lienzo()
{
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    return p;
}

// A building with a door: an agency.
QPixmap ImagenAgencias()
{
    QPixmap p = Lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 70, 140), 1));
    g.setBrush(QColor(90, 130, 210));
    // Coordinates end in .5 so that an outline one pixel wide falls on whole pixels and stays
    // sharp under antialiasing.
    g.drawRect(QRectF(2.5, 4.5, 11, 10));
    g.setBrush(QColor(40, 70, 140));
    g.drawPolygon(QPolygonF({QPointF(1.5, 5), QPointF(8, 1.5), QPointF(14.5, 5)}));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(6.5, 9.5, 3, 5));
    return p;
}

// A seat seen from the side; crossed out when the seat is missing from the map.
QPixmap ImagenButaca(bool falta)
{
    QPixmap p = Lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The green is the same as the "Asignadas" legend's, so a seat in the tree matches its colour
    // on the map.
    const QColor color = falta ? QColor(150, 150, 150) : QColor(0, 128, 0);
    g.setPen(QPen(color.darker(140), 1));
    g.setBrush(color);
    g.drawRoundedRect(QRectF(3.5, 1.5, 4, 10), 1.5, 1.5);
    g.drawRoundedRect(QRectF(3.5, 8.5, 10, 4), 1.5, 1.5);
    g.drawLine(QPointF(5, 12.5), QPointF(5, 15));
    g.drawLine(QPointF(12, 12.5), QPointF(12, 15));
    if (falta) {
        g.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(2, 2), QPointF(14, 14));
    }
    return p;
}

// Any name besides the two tested gives the plain seat, which is how "Butacas" gets its picture.
QIcon Imagen(const QString& nombre)
{
    if (nombre == QLatin1String("Agencias"))
        return QIcon(ImagenAgencias());
    return QIcon(ImagenButaca(nombre == QLatin1String("ButacaNoExiste")));
}

// The data of a tree node: its key, its tag, its picture's name.
constexpr int kRolClave = Qt::UserRole;
// For an agency node the tag is the agency's code, for a seat node the seat's number.
constexpr int kRolTag = Qt::UserRole + 1;
constexpr int kRolImagen = Qt::UserRole + 2;

const QColor kLibre(224, 224, 224);

// The least grid a size class gets, in cells, with its row height and column width in the units
// clsDistribucion::AltoFilaEnPuntos and PixelesDeAncho convert.
struct Medidas {
    int columnas, filas;
    double altoFila, anchoColumna;
};

// Grande leaves the switch and takes the final return, so every path gives a value.
Medidas MedidasDe(frmModelosButacasFijas2::Tamano tamano)
{
    switch (tamano) {
    case frmModelosButacasFijas2::Tamano::Chico: return {5, 16, 9.8, 4.5};
    case frmModelosButacasFijas2::Tamano::Mediano: return {7, 24, 9.1, 4.0};
    case frmModelosButacasFijas2::Tamano::Grande: break;
    }
    return {9, 24, 9.1, 3.25};
}

// The last row and column holding text, over every cell of the grid.
void Extension(const vaSpread* grilla, int& ultimaFila, int& ultimaColumna)
{
    // The two results only grow, so calling this for both grids with the same variables gives one
    // extent that covers both. They must start at 0.
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col)
            if (!grilla->GetText(col, fila).trimmed().isEmpty()) {
                ultimaFila = std::max(ultimaFila, fila);
                ultimaColumna = std::max(ultimaColumna, col);
            }
}

// Whether a text colour reads on a back colour.
bool Legible(const QColor& letra, const QColor& fondo)
{
    // Weighs the channels by how bright the eye sees them. Pure red gives about 76 and the
    // legend's green (0, 128, 0) about 75, so red on that green differs by 1 and is refused; white
    // gives 255 and passes easily.
    auto luz = [](const QColor& c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    return std::abs(luz(letra) - luz(fondo)) >= 60;
}

// The label's palette is also where ColorAsignadas and ColorSeleccionadas read the seat colours,
// so changing a legend recolours the map at the next repaint. The background fill must be on for
// the colour to show.
void Leyenda(QLabel* etiqueta, const QColor& fondo)
{
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, fondo);
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::HighlightedText));
    etiqueta->setPalette(paleta);
    etiqueta->setAutoFillBackground(true);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setMargin(2);
}

} // namespace frmModelosButacasFijas2Interno
} // namespace

// A seat number already held is ignored and the first entry stays. The index maps each number to
// its position in the list, so both must change together.
void frmModelosButacasFijas2::Coleccion::Agregar(const LugarButaca& b)
{
    if (m_indice.contains(b.Asiento))
        return;
    m_indice.insert(b.Asiento, int(m_butacas.size()));
    m_butacas.append(b);
}

// Removing one entry shifts the ones after it, so the index is built again: with seats 5, 8 and 9,
// taking out 8 moves 9 from position 2 to 1. An unknown seat changes nothing.
void frmModelosButacasFijas2::Coleccion::Quitar(const QString& butaca)
{
    const int i = m_indice.value(butaca, -1);
    if (i < 0)
        return;
    m_butacas.removeAt(i);
    m_indice.clear();
    for (int k = 0; k < m_butacas.size(); ++k)
        m_indice.insert(m_butacas[k].Asiento, k);
}

void frmModelosButacasFijas2::Coleccion::Vaciar()
{
    m_butacas.clear();
    m_indice.clear();
}

frmModelosButacasFijas2::frmModelosButacasFijas2(QWidget* padre)
    : frmModelosButacasFijas2(Variante(), padre)
{
}

// Creates the controls, places them and connects their signals. No data is read here; the agency
// combo's own signals are connected at the end of Form_Load.
frmModelosButacasFijas2::frmModelosButacasFijas2(const Variante& variante, QWidget* padre)
    : Ventana(padre, QStringLiteral("Asignación de Butacas Fijas"))
    , m_variante(variante)
{
    namespace I = frmModelosButacasFijas2Interno;
    fraServicio = Control<QGroupBox>("fraServicio");
    SSFrame1 = Control<QGroupBox>("SSFrame1", QStringLiteral("Servicio"));
    lblCodigoServicio = Control<QLabel>("lblCodigoServicio");
    lblHoraServicio = Control<QLabel>("lblHoraServicio");
    fraPlanoMicro = Control<QGroupBox>("fraPlanoMicro", QStringLiteral("Plano Distribución"));
    grdDistribucionAlta = Control<vaSpread>("grdDistribucionAlta");
    grdDistribucionBaja = Control<vaSpread>("grdDistribucionBaja");
    lblButacasAsignadas = Control<QLabel>("lblButacasAsignadas", QStringLiteral("Asignadas"));
    lblButacasSeleccionadas = Control<QLabel>("lblButacasSeleccionadas", QStringLiteral("Seleccionadas"));
    grdCalidades = Control<vaSpread>("grdCalidades");
    fraSeleccionParada = Control<QGroupBox>("fraSeleccionParada", QStringLiteral("Selección Paradas"));
    const QString opciones[3] = {QStringLiteral("Desde parada asociada"), QStringLiteral("Desde parada"),
                                 QStringLiteral("Todo el servicio")};
    // The three buttons share one control name and are told apart by the Index property.
    for (int i = 0; i < 3; ++i) {
        optParadaSeleccion[i] = Control<QRadioButton>("optParadaSeleccion", opciones[i]);
        optParadaSeleccion[i]->setProperty("Index", i);
    }
    lblParadaAsociada = Control<QLabel>("lblParadaAsociada");
    cmbParadas = Control<CuadroCombo>("cmbParadas");
    cmdSeleccionarParadas = Control<QPushButton>("cmdSeleccionarParadas");
    chkSeleccionMasiva = Control<QCheckBox>("chkSeleccionMasiva", QStringLiteral("Seleccionar Todas las Butacas"));
    fraAgencias = Control<QGroupBox>("fraAgencias", QStringLiteral("Agencias"));
    cmbAgencias = Control<CuadroCombo>("cmbAgencias");
    cmdSeleccionarAgencia = Control<QPushButton>("cmdSeleccionarAgencia");
    trvAgencias = Control<QTreeWidget>("trvAgencias");
    cmdAsignar = Control<QPushButton>("cmdAsignar");
    cmdQuitar = Control<QPushButton>("cmdQuitar");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    I::Leyenda(lblButacasAsignadas, QColor(0, 128, 0));
    I::Leyenda(lblButacasSeleccionadas, QColor(255, 0, 0));
    lblParadaAsociada->setMinimumWidth(200);
    trvAgencias->setHeaderHidden(true);
    trvAgencias->setMinimumWidth(520);
    trvAgencias->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    trvAgencias->header()->setStretchLastSection(false);
    trvAgencias->setIconSize(QSize(I::kLado, I::kLado));
    cmdAsignar->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdAsignar->setToolTip(QStringLiteral("Asignar"));
    cmdQuitar->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    cmdQuitar->setToolTip(QStringLiteral("Quitar"));
    for (QPushButton* b : {cmdAsignar, cmdQuitar})
        b->setFixedSize(36, 32);
    for (vaSpread* g : {grdDistribucionAlta, grdDistribucionBaja}) {
        g->SetDisplayColHeaders(false);
        g->SetDisplayRowHeaders(false);
        // The active cell shows its frame; seats show their state, never a selection.
        g->SetOperationMode(ModoOperacion::Normal);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    grdCalidades->setFixedHeight(90);
    grdCalidades->hide();

    ComboBusqueda::Unir(cmbAgencias, cmdSeleccionarAgencia,
                        {.Titulo = QStringLiteral("Agencia"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    ComboBusqueda::Unir(cmbParadas, cmdSeleccionarParadas,
                        {.Titulo = QStringLiteral("Paradas"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de paradas"),
                         .AyudaBoton = QStringLiteral("Selección de paradas (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});

    namespace F = Formulario;
    F::Poner(SSFrame1, F::Fila({"Código", lblCodigoServicio, F::Espacio(24), "Hora", lblHoraServicio, F::Estirar()}));
    F::Poner(fraPlanoMicro,
             F::Columna({F::Fila({F::Control(grdDistribucionAlta).Alinea(Qt::AlignTop),
                                  F::Control(grdDistribucionBaja).Alinea(Qt::AlignTop), F::Estirar()}),
                         F::Fila({lblButacasAsignadas, lblButacasSeleccionadas, F::Estirar()}), F::Estirar()}));
    F::Poner(fraServicio, F::Columna({SSFrame1, F::Control(fraPlanoMicro).Estira(1)}));
    F::Poner(fraSeleccionParada,
             F::Columna({F::Fila({optParadaSeleccion[0], optParadaSeleccion[1], optParadaSeleccion[2], F::Estirar()}),
                         lblParadaAsociada, F::Fila({F::Control(cmbParadas).Estira(1), cmdSeleccionarParadas})}));
    F::Poner(fraAgencias, F::Columna({F::Fila({F::Control(cmbAgencias).Estira(1), cmdSeleccionarAgencia}),
                                      F::Control(trvAgencias).Estira(1)}));
    F::Poner(this,
             F::Columna({F::Fila({F::Control(fraServicio).Estira(1),
                                  F::Columna({F::Estirar(), cmdAsignar, cmdQuitar, F::Estirar()}),
                                  F::Columna({fraSeleccionParada, F::Control(fraAgencias).Estira(1), chkSeleccionMasiva,
                                              grdCalidades})
                                      .Estira(1)})
                             .Estira(1),
                         F::Botones({}, {cmdAceptar, cmdCancelar})}));

    for (vaSpread* g : {grdDistribucionAlta, grdDistribucionBaja}) {
        // A press that falls on no cell is dropped here; AlternarButaca gets the column first and
        // then the row.
        connect(g, &vaSpread::MouseDown, this, [this, g](int, int, int x, int y) {
            int col = -1, fila = -1;
            if (g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
                AlternarButaca(g, col, fila);
        });
        connect(g, &vaSpread::KeyDown, this, [this, g](int* codigo, int shift) {
            // Only the bare space bar toggles a seat, as a click does. The key code is zeroed
            // through the pointer before toggling, so no key is left for whoever reads it next.
            if (*codigo != Qt::Key_Space || shift != 0)
                return;
            *codigo = 0;
            AlternarButaca(g, g->ActiveCol(), g->ActiveRow());
        });
    }
    // clicked comes from the user alone: checking a button from code does not emit it, so code
    // that changes the option must call OpcionElegida itself, as Form_Load does.
    for (int i = 0; i < 3; ++i)
        connect(optParadaSeleccion[i], &QRadioButton::clicked, this, [this, i] { OpcionElegida(i); });
    connect(chkSeleccionMasiva, &QCheckBox::clicked, this, &frmModelosButacasFijas2::SeleccionMasiva);
    connect(cmdAsignar, &QPushButton::clicked, this, &frmModelosButacasFijas2::Asignar);
    connect(cmdQuitar, &QPushButton::clicked, this, &frmModelosButacasFijas2::Quitar);
    // Both signals are needed: the click catches a node that was already selected, the selection
    // change catches moves with the keyboard. A click on a new node runs MostrarNodo twice, so it
    // must bear being repeated.
    connect(trvAgencias, &QTreeWidget::itemClicked, this, &frmModelosButacasFijas2::MostrarNodo);
    connect(trvAgencias, &QTreeWidget::itemSelectionChanged, this, &frmModelosButacasFijas2::MostrarNodo);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmModelosButacasFijas2::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (PuedeSalir())
            Descargar();
    });
    // The seats given and taken off are the work; the rest picks agency, stop and seats.
    NoSonCambios({this});
}

// The combos and grids may still signal while the dialog goes.
frmModelosButacasFijas2::~frmModelosButacasFijas2()
{
    // This class's members are destroyed before QWidget deletes the children, so a late signal
    // would otherwise run a handler on collections that no longer exist.
    for (QObject* hijo : findChildren<QObject*>())
        disconnect(hijo, nullptr, this, nullptr);
}

QStringList frmModelosButacasFijas2::ButacasAsignadas() const
{
    QStringList r;
    for (const LugarButaca& b : m_asignadas.Todas())
        r << b.Asiento;
    return r;
}

QStringList frmModelosButacasFijas2::ButacasSeleccionadas() const
{
    QStringList r;
    for (const LugarButaca& b : m_seleccionadas.Todas())
        r << b.Asiento;
    return r;
}

// Follows the order in which nodes were added to the tree. Agencies and missing seats have keys in
// that order too but no assignment, so they are passed over.
QList<frmModelosButacasFijas2::AsignacionButacaFija> frmModelosButacasFijas2::Asignaciones() const
{
    QList<AsignacionButacaFija> r;
    for (const QString& clave : m_ordenNodos)
        if (m_asignaciones.contains(clave))
            r << m_asignaciones.value(clave);
    return r;
}

// Small needs both limits: 15 rows by 5 columns is Chico, 16 by 5 is already Mediano. Beyond that
// only the columns count, and 8 of them give Grande.
frmModelosButacasFijas2::Tamano frmModelosButacasFijas2::ClaseDeTamano(int ultimaFila, int ultimaColumna)
{
    if (ultimaFila <= 15 && ultimaColumna <= 5)
        return Tamano::Chico;
    return ultimaColumna <= 7 ? Tamano::Mediano : Tamano::Grande;
}

QColor frmModelosButacasFijas2::ColorAsignadas() const { return lblButacasAsignadas->palette().color(QPalette::Window); }

QColor frmModelosButacasFijas2::ColorSeleccionadas() const
{
    return lblButacasSeleccionadas->palette().color(QPalette::Window);
}

// Only "A" means the upper grid; any other text, an empty one included, gives the lower.
vaSpread* frmModelosButacasFijas2::GrillaDe(const QString& piso) const
{
    return piso == QLatin1String("A") ? grdDistribucionAlta : grdDistribucionBaja;
}

// A seat is a cell whose trimmed text is a whole number, so blanks and lettered cells are not
// seats. Positions outside the grid answer false, which lets callers pass them unchecked.
bool frmModelosButacasFijas2::EsButaca(const vaSpread* grilla, int col, int fila)
{
    if (col < 1 || fila < 1 || col > grilla->MaxCols() || fila > grilla->MaxRows())
        return false;
    bool numero = false;
    // The number itself is not used, only whether the text could be read as one.
    grilla->GetText(col, fila).trimmed().toLongLong(&numero);
    return numero;
}

// The order matters throughout: the map is drawn before its inks are read, the classes are known
// before any seat is painted, and the results of the load call are taken in sequence as controls,
// fixed seats and stops.
bool frmModelosButacasFijas2::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    m_distribucion = std::make_unique<clsDistribucion>();
    m_asignadas.Vaciar();
    m_seleccionadas.Vaciar();
    lblCodigoServicio->setText(Servicio);
    lblHoraServicio->setText(HoraServicio.time().toString(QStringLiteral("hh:mm")));
    cmbParadas->clear();
    HabilitarParadas(false);
    m_asignaciones.clear();
    // Each permission governs its own button, so a user may be able to assign and not take off, or
    // the reverse.
    cmdAsignar->setVisible(PermisoStock);
    cmdQuitar->setVisible(PermisoDesStock);

    // The seat-map combo's text is its code, a blank and the description: the map is found by its code.
    const QString plano = CuadroCombo::CodigoDe(Distribucion.trimmed());
    m_distribucion->Empresa = Empresa;
    m_distribucion->Codigo = plano;
    m_distribucion->GrillaPisoInferior = grdDistribucionBaja;
    m_distribucion->GrillaPisoSuperior = grdDistribucionAlta;
    m_distribucion->ClaseAplicacion = app;
    m_distribucion->CargarButacas();
    m_distribucion->Dibujar(true, false);
    // The inks are taken right after the first drawing because PintarButaca overwrites text
    // colours later. They are kept by seat number, which is how PintarButaca looks them up.
    m_tintas.clear();
    for (vaSpread* g : {grdDistribucionAlta, grdDistribucionBaja})
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= g->MaxCols(); ++col)
                if (EsButaca(g, col, fila))
                    m_tintas.insert(g->GetText(col, fila).trimmed(), g->Efectivo(col, fila).tinta);

    // Must come before CargarButacasFijas, whose repaint already depends on m_conCalidades to
    // choose the text colours.
    m_conCalidades = FuncionesVarias::CargarCalidadesDistribucion(Empresa, grdCalidades, plano);
    m_distribucion->EsMulticalidad = m_conCalidades;
    grdCalidades->setVisible(m_conCalidades);

    app->CargarControlesMR(this, Llamada(QStringLiteral("frmModelosButacasFijas_Load2")).Texto(Empresa).Texto(Servicio),
                           false);
    CargarButacasFijas();
    m_paradasAsociadas.clear();
    // When no further result waits, the list simply stays empty from the clearing above.
    if (app->HayMasResultados() && app->ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            m_paradasAsociadas.append({app->Campo(QStringLiteral("Agencia")).trimmed(),
                                       app->Campo(QStringLiteral("Parada")).trimmed(),
                                       app->Campo(QStringLiteral("Descripcion")).trimmed()});
    }
    bool enBuffer = true;
    app->ComboCargarSQL(Llamada(QStringLiteral("Butacas_Fijas_Paradas_Asignacion")).Texto(Empresa).Texto(Servicio),
                        cmbParadas, enBuffer);
    cmbAgencias->setEditText(QString());
    OpcionElegida(2);
    Disponer();

    // Connected only now, so that filling the combo during the load does not refresh the
    // associated stop. While m_clickArbol is set, the three handlers let the combo change without
    // reacting.
    connect(cmbAgencias, &QComboBox::editTextChanged, this, [this] {
        if (!m_clickArbol)
            RefrescarParadaAsociada();
    });
    // activated also fires when the same entry is picked again, a case in which the text does not
    // change.
    connect(cmbAgencias, &QComboBox::activated, this, [this] {
        if (!m_clickArbol)
            RefrescarParadaAsociada();
    });
    connect(cmbAgencias, &CuadroCombo::LostFocus, this, [this] {
        if (!m_clickArbol && FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgencias))
            RefrescarParadaAsociada();
    });
    return true;
}

// The fixed seats the design procedure answers after its controls.
void frmModelosButacasFijas2::CargarButacasFijas()
{
    // With no result to read it leaves without painting; Disponer repaints later in the load
    // anyway.
    ClsAplicacion* app = Aplicacion();
    if (!app->HayMasResultados() || !app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    struct Fila {
        QString agencia, descripcion, butaca, tipo, paradaDesde, texto;
    };
    // The rows are copied out first, so placing them does not depend on the application's current
    // record.
    QList<Fila> filas;
    app->MoveFirst();
    // Texto is the one field left untrimmed: it is joined straight to the seat number in the
    // node's text, so a leading blank in it is the separator.
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
        filas.append({app->Campo(QStringLiteral("CodigoAgencia")).trimmed(),
                      app->Campo(QStringLiteral("DescripcionAgencia")).trimmed(),
                      app->Campo(QStringLiteral("Butaca")).trimmed(), app->Campo(QStringLiteral("Tipo")).trimmed(),
                      app->Campo(QStringLiteral("ParadaDesde")).trimmed(), app->Campo(QStringLiteral("Texto"))});
    for (const Fila& f : filas) {
        // A seat is held once: a second row for it is left out.
        if (m_asignadas.Existe(f.butaca))
            continue;
        QTreeWidgetItem* agencia = NodoDeAgencia(f.agencia);
        if (!agencia)
            agencia = AgregarNodo(nullptr, QStringLiteral("A_") + f.agencia, f.descripcion, QStringLiteral("Agencias"),
                                  f.agencia);
        LugarButaca lugar;
        // A seat the map lacks gets a "Falta" node under its agency but enters neither m_asignadas
        // nor m_asignaciones, so it is not painted and Asignaciones does not return it.
        if (!Ubicar(f.butaca, lugar)) {
            AgregarNodo(agencia, QStringLiteral("N_") + f.butaca + QStringLiteral("A_") + f.agencia,
                        QStringLiteral("Falta: ") + f.butaca, QStringLiteral("ButacaNoExiste"), f.butaca);
            continue;
        }
        // Seat 12 of agency 045 gets the key "B_12A_045". The agency's own key starts with "A_"
        // and a missing seat's with "N_", so the three kinds do not collide.
        const QString clave = QStringLiteral("B_") + f.butaca + QStringLiteral("A_") + f.agencia;
        m_asignadas.Agregar(lugar);
        // The stop is kept twice: its first three characters and the whole text.
        m_asignaciones.insert(clave, {clave, f.agencia, f.butaca, f.tipo, f.paradaDesde.left(3), f.paradaDesde});
        AgregarNodo(agencia, clave, f.butaca + f.texto, QStringLiteral("Butacas"), f.butaca);
    }
    Repintar();
}

// Looks through the upper grid and then the lower, and the first match wins. The comparison is by
// text, so "07" does not find a cell that reads "7". When it answers false, lugar is left as it
// came.
bool frmModelosButacasFijas2::Ubicar(const QString& butaca, LugarButaca& lugar) const
{
    for (vaSpread* g : {grdDistribucionAlta, grdDistribucionBaja})
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= g->MaxCols(); ++col)
                if (g->GetText(col, fila).trimmed() == butaca) {
                    lugar.Asiento = butaca;
                    lugar.Fila = fila;
                    lugar.Columna = col;
                    lugar.Piso = g == grdDistribucionAlta ? QStringLiteral("A") : QStringLiteral("B");
                    return true;
                }
    return false;
}

// An unknown key gives a null pointer.
QTreeWidgetItem* frmModelosButacasFijas2::NodoPorClave(const QString& clave) const { return m_nodos.value(clave); }

// Searches the top level by tag, with the key's first letter making sure the node is an agency. It
// returns null when the agency has no node yet, and the caller then adds one.
QTreeWidgetItem* frmModelosButacasFijas2::NodoDeAgencia(const QString& agencia) const
{
    namespace I = frmModelosButacasFijas2Interno;
    for (int i = 0; i < trvAgencias->topLevelItemCount(); ++i) {
        QTreeWidgetItem* nodo = trvAgencias->topLevelItem(i);
        if (nodo->data(0, I::kRolClave).toString().startsWith(u'A') && nodo->data(0, I::kRolTag).toString() == agencia)
            return nodo;
    }
    return nullptr;
}

// Adding a key twice returns the first node unchanged, its text and parent included. A new node
// enters the key map and the order list together, and QuitarNodo relies on finding it in both.
QTreeWidgetItem* frmModelosButacasFijas2::AgregarNodo(QTreeWidgetItem* padre, const QString& clave, const QString& texto,
                                                      const QString& imagen, const QString& tag)
{
    namespace I = frmModelosButacasFijas2Interno;
    if (QTreeWidgetItem* existente = m_nodos.value(clave))
        return existente;
    // The constructor hangs the item on its parent or on the tree, which then owns it.
    auto* nodo = padre ? new QTreeWidgetItem(padre, QStringList(texto)) : new QTreeWidgetItem(trvAgencias, QStringList(texto));
    nodo->setData(0, I::kRolClave, clave);
    nodo->setData(0, I::kRolTag, tag);
    nodo->setData(0, I::kRolImagen, imagen);
    nodo->setIcon(0, I::Imagen(imagen));
    if (padre)
        padre->setExpanded(true);
    m_nodos.insert(clave, nodo);
    m_ordenNodos.append(clave);
    return nodo;
}

// Takes the children out through this same function first. Deleting the parent alone would make Qt
// delete them and leave their pointers behind in m_nodos. The seat collections are not touched, so
// freeing a seat on the map is up to the caller.
void frmModelosButacasFijas2::QuitarNodo(QTreeWidgetItem* nodo)
{
    namespace I = frmModelosButacasFijas2Interno;
    // Each pass deletes the first child, which detaches it from its parent, so the count falls
    // until the loop ends.
    while (nodo->childCount() > 0)
        QuitarNodo(nodo->child(0));
    // Copied before the delete because the key lives in the node. Keys without an assignment, such
    // as an agency's, make the last removal do nothing.
    const QString clave = nodo->data(0, I::kRolClave).toString();
    m_nodos.remove(clave);
    m_ordenNodos.removeAll(clave);
    m_asignaciones.remove(clave);
    delete nodo;
}

// A seat in its state's colours. Without seat classes the text goes white
// on a held seat, in the legend's text colour on a picked one and black on a
// free one; with classes it keeps its class colour unless that colour cannot
// be read on the seat's back colour.
void frmModelosButacasFijas2::PintarButaca(vaSpread* grilla, int col, int fila, EstadoButaca estado)
{
    namespace I = frmModelosButacasFijas2Interno;
    // The colours start as a free seat's, and the two other states replace them.
    QColor fondo = I::kLibre, letra = Qt::black;
    if (estado == EstadoButaca::Asignada) {
        fondo = ColorAsignadas();
        letra = QColor(255, 255, 255);
    } else if (estado == EstadoButaca::Elegida) {
        fondo = ColorSeleccionadas();
        letra = lblButacasSeleccionadas->palette().color(QPalette::WindowText);
    }
    RangoSpread celda = grilla->Celda(col, fila);
    celda.SetBackColor(fondo);
    if (!m_conCalidades) {
        celda.SetForeColor(letra);
        return;
    }
    // A seat with no saved ink counts as black. Black on the held green differs by about 75 and
    // stays; a red class there is refused and the state's white is used.
    const QColor clase = m_tintas.value(grilla->GetText(col, fila).trimmed(), Qt::black);
    celda.SetForeColor(I::Legible(clase, fondo) ? clase : letra);
}

void frmModelosButacasFijas2::PintarButaca(const LugarButaca& b, EstadoButaca estado)
{
    PintarButaca(GrillaDe(b.Piso), b.Columna, b.Fila, estado);
}

// The map in its base colours, the held seats over it and the seats still picked.
void frmModelosButacasFijas2::Repintar()
{
    // Drawing is held on both grids until the last seat is coloured. The base drawing comes first
    // because it wipes earlier colours, and the picked seats come last, so they win over a held
    // colour.
    grdDistribucionAlta->SetReDraw(false);
    grdDistribucionBaja->SetReDraw(false);
    m_distribucion->Dibujar(false, false);
    for (const LugarButaca& b : m_asignadas.Todas())
        PintarButaca(b, EstadoButaca::Asignada);
    for (const LugarButaca& b : m_seleccionadas.Todas())
        PintarButaca(b, EstadoButaca::Elegida);
    grdDistribucionAlta->SetReDraw(true);
    grdDistribucionBaja->SetReDraw(true);
}

// Gives the grid its cells and then a fixed size in pixels that fits them, or a shorter one with a
// scroll bar when the screen is too low.
void frmModelosButacasFijas2::Dimensionar(vaSpread* grilla, int ultimaFila, int ultimaColumna)
{
    namespace I = frmModelosButacasFijas2Interno;
    const I::Medidas m = I::MedidasDe(m_tamano);
    // A map larger than its class grows the grid: no seat is left out of sight.
    const int columnas = std::max(m.columnas, ultimaColumna);
    const int filas = std::max(m.filas, ultimaFila);
    grilla->SetMaxCols(columnas);
    grilla->SetMaxRows(filas);
    const double alto = clsDistribucion::AltoFilaEnPuntos(m.altoFila);
    // Row or column -1 stands for all of them, so the grid's dimensions must be set before this.
    grilla->SetRowHeight(-1, alto);
    grilla->SetColWidth(-1, m.anchoColumna);
    grilla->Celdas(1, 1, columnas, filas).SetLock(true).SetTypeHAlign(AlineacionH::Centro);

    // The frame counts twice, once for each side.
    const int marco = 2 * grilla->frameWidth();
    const int ancho = columnas * grilla->PixelesDeAncho(m.anchoColumna) + marco;
    // Points are 1/72 of an inch: 12 points at 96 dots per inch make 16 pixels. It is rounded per
    // row before multiplying, so the error of one row is not carried into a fraction over all.
    const int altoFila = int(std::lround(alto * grilla->logicalDpiY() / 72.0));
    int altoTotal = filas * altoFila + marco;
    // What is left of the screen's height once the frames and buttons are placed.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // With 1080 pixels available the limit is 790, and with 400 it is held at 200. When no screen
    // is known the limit is the grid's own height, so nothing is cut.
    const int limite = pantalla ? std::max(200, pantalla->availableGeometry().height() - 290) : altoTotal;
    int anchoTotal = ancho;
    // The scroll bar that a shortened grid needs takes width, so the grid is widened by as much to
    // keep the last column in view.
    if (altoTotal > limite) {
        altoTotal = limite;
        anchoTotal += grilla->verticalScrollBar()->sizeHint().width();
    }
    grilla->setFixedSize(anchoTotal, altoTotal);
}

// Measures both floors together and gives them the same size class and cell counts, so they line
// up side by side. It reads the cells' text, so the map must already be drawn.
void frmModelosButacasFijas2::Disponer()
{
    namespace I = frmModelosButacasFijas2Interno;
    int ultimaFila = 0, ultimaColumna = 0;
    I::Extension(grdDistribucionAlta, ultimaFila, ultimaColumna);
    I::Extension(grdDistribucionBaja, ultimaFila, ultimaColumna);
    m_tamano = ClaseDeTamano(ultimaFila, ultimaColumna);
    Dimensionar(grdDistribucionAlta, ultimaFila, ultimaColumna);
    Dimensionar(grdDistribucionBaja, ultimaFila, ultimaColumna);
    // The lower grid shows only when AsientosPiso2 is above zero; the upper one is not hidden
    // here.
    grdDistribucionBaja->setVisible(m_distribucion->AsientosPiso2 > 0);
    // Repainted after the resizing, since the cells may have changed in number and the seat
    // colours go on top of the final grid.
    Repintar();
    // Comes last, so the window takes its size from the grids' new fixed sizes.
    adjustSize();
}

// The text is cleared when enabling as well as when disabling, so a stop typed under one option is
// not carried over to the next.
void frmModelosButacasFijas2::HabilitarParadas(bool habilitar)
{
    cmbParadas->setEditText(QString());
    cmbParadas->setEnabled(habilitar);
    cmdSeleccionarParadas->setEnabled(habilitar);
}

ZOLM_VENTANA(frmModelosButacasFijas2)

#include "moc_frmModelosButacasFijas2.cpp"
