/*
 * Edits which origin-destination sections of a model are closed, for which agency group and with
 * what release time. Form_Load reads a chain of result sets from one query: the stops, then the
 * groups, then the stored closures, which need both the groups for their colour and the built grid
 * for their cell. Marcar changes only the grid; nothing is stored until Aplicar reads the cells
 * back. m_grupos and the group combo are filled together and share their indexes, which is how the
 * chosen group is found.
 */
#include "frmModelosInhabilitarParadas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/GrillaTramos.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosInhabilitarParadasInterno {

const QString kTodas = QStringLiteral("(Todas las agencias)");
// A Windows colour number keeps red in its lowest byte, so 255 is pure red. Read as Qt's RRGGBB it
// would be blue, hence the conversion through ColorDeWindows wherever it is painted.
constexpr qint64 kColorTodas = 255;

} // namespace frmModelosInhabilitarParadasInterno
} // namespace

frmModelosInhabilitarParadas::frmModelosInhabilitarParadas(QWidget* padre)
    : Ventana(padre, QStringLiteral("Inhabilitar Paradas"))
{
    fraServicios = Control<QGroupBox>("fraServicios", QStringLiteral("Servicios"));
    lblServicio = Control<QLabel>("lblServicio");
    fraDuracion = Control<QGroupBox>("fraDuracion", QStringLiteral("Duración"));
    fpHorasAntes = Control<fpLongInteger>("fpHorasAntes");
    // The limits apply to the number alone, whatever unit is chosen beside it: 72 can stand for 72
    // days as well as 72 minutes.
    fpHorasAntes->SetRango(-72, 72);
    fpHorasAntes->SetValor(0);
    fpHorasAntes->setFixedWidth(50);
    cmbTipoTiempo = Control<QComboBox>("cmbTipoTiempo");
    cmbTipoTiempo->addItems({QStringLiteral("Dias"), QStringLiteral("Horas"), QStringLiteral("Minutos")});
    fraAcciones = Control<QGroupBox>("fraAcciones", QStringLiteral("Acciones"));
    chkTramosIntermedios = Control<QCheckBox>("chkTramosIntermedios", QStringLiteral("Tramos Intermedios"));
    cmdMarcar = Control<QPushButton>("cmdMarcar", QStringLiteral("&Inhabilitar"));
    cmdDesmarcar = Control<QPushButton>("cmdDesmarcar", QStringLiteral("Ha&bilitar"));
    fraGrupo = Control<QGroupBox>("fraGrupo", QStringLiteral("Grupo de agencias"));
    cmbAgenciasGrupos = Control<QComboBox>("cmbAgenciasGrupos");
    cmbAgenciasGrupos->setMinimumWidth(200);
    lblGrupoReferencia = Control<QLabel>("lblGrupoReferencia");
    lblGrupoReferencia->setAutoFillBackground(true);
    lblGrupoReferencia->setMargin(3);
    lblGrupoReferencia->setMinimumWidth(180);
    cmdGrupos = Control<QPushButton>("cmdGrupos", QStringLiteral("&Grupos  "));
    grdParadas = Control<vaSpread>("grdParadas");
    grdParadas->SetOperationMode(ModoOperacion::Normal);
    // Without tracking, Qt reports mouse moves only while a button is held down, and the section
    // tooltip would not follow the pointer. The viewport is the widget that receives the moves, so
    // it needs the setting too.
    grdParadas->setMouseTracking(true);
    grdParadas->viewport()->setMouseTracking(true);
    grdParadas->setMinimumSize(620, 300);
    prbGrabar = Control<QProgressBar>("prbGrabar");
    prbGrabar->hide();
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("&Aplicar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    m_tramos = std::make_unique<GrillaTramos>(grdParadas);

    namespace F = Formulario;
    F::Poner(fraServicios, F::Fila({lblServicio, F::Estirar()}));
    F::Poner(fraDuracion, F::Fila({"Liberar", fpHorasAntes, cmbTipoTiempo, "antes de la partida del servicio", F::Estirar()}));
    F::Poner(fraAcciones, F::Columna({chkTramosIntermedios, F::Fila({cmdMarcar, cmdDesmarcar})}));
    F::Poner(fraGrupo, F::Columna({"Aplicar sobre el grupo de agencias",
                                   F::Fila({cmbAgenciasGrupos, lblGrupoReferencia, F::Estirar(), cmdGrupos})}));
    F::Poner(this, F::Columna({F::Fila({fraServicios, F::Control(fraDuracion).Estira(1)}),
                               F::Fila({F::Control(fraGrupo).Estira(1), fraAcciones}), F::Control(grdParadas).Estira(1),
                               prbGrabar, F::Botones({}, {cmdAplicar, cmdVolver})}));
    resize(1240, 640);

    connect(cmbAgenciasGrupos, &QComboBox::currentIndexChanged, this, &frmModelosInhabilitarParadas::MostrarGrupo);
    // A negative index means the pointer is over no cell; the tooltip is then emptied, so the text
    // of the last section does not linger.
    connect(grdParadas, &vaSpread::MouseMove, this, [this](int, int, int x, int y) {
        int col = -1, fila = -1;
        grdParadas->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        grdParadas->setToolTip(col >= 0 && fila >= 0 ? m_tramos->Ayuda(col, fila) : QString());
    });
    connect(cmdMarcar, &QPushButton::clicked, this, [this] { Marcar(true); });
    connect(cmdDesmarcar, &QPushButton::clicked, this, [this] { Marcar(false); });
    connect(cmdAplicar, &QPushButton::clicked, this, &frmModelosInhabilitarParadas::Aplicar);
    connect(cmdVolver, &QPushButton::clicked, this, [this] {
        if (PuedeSalir())
            Descargar();
    });
    // The sections marked and not applied are the work; the rest says how and for whom they close.
    NoSonCambios({this});
    // The groups window is destroyed before the query is repeated, and the query has to come
    // directly before CargarGrupos, which reads whatever result set the application object holds
    // at that moment. Reloading also puts the choice back on the first entry, all agencies.
    connect(cmdGrupos, &QPushButton::clicked, this, [this] {
        std::unique_ptr<Ventana> grupos = RegistroVentanas::Crear("frmAgenciasGrupos", this);
        if (!grupos)
            return;
        grupos->Fijar("Empresa", Empresa);
        Plataforma::MostrarModal(grupos.get());
        grupos.reset();
        // The sections closed before keep their colours.
        Aplicacion()->ConsultarSQL(Llamada(QStringLiteral("Agencias_Grupos_Grilla")).Texto(Empresa));
        CargarGrupos();
    });
}

// The combos and grids may still signal while the dialog goes.
frmModelosInhabilitarParadas::~frmModelosInhabilitarParadas()
{
    // The body of a destructor runs while m_tramos still exists, but the child widgets are deleted
    // later, by the base class. Cutting every connection to this object here, lambdas included,
    // keeps a late signal from reaching members already destroyed.
    for (QObject* hijo : findChildren<QObject*>())
        disconnect(hijo, nullptr, this, nullptr);
}

bool frmModelosInhabilitarParadas::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    QList<GrillaTramos::Parada> paradas;
    // If the query brings no stops, the list stays empty, the grid is built without sections and
    // Aplicar later declines to save.
    if (app->ConsultarSQLMR(false, Llamada(QStringLiteral("frmModelosInhabilitarParadas_Design")).Texto(Empresa).Texto(Servicio),
                            false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            paradas.append({app->Campo(QStringLiteral("ParadaCodigo")).trimmed(),
                            app->Campo(QStringLiteral("ParadaDescripcion")).trimmed()});
    }
    // Sentencia::Pendiente() moves on to the next result of the same query, here the groups. When
    // there is none, the held rows are cleared, because CargarGrupos would otherwise take the
    // stops for groups.
    if (app->HayMasResultados())
        app->ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    else
        app->LimpiarVectorDatos();
    // Copies the groups out of the held result set before the next read replaces it with the
    // closures. ColorDeGrupo depends on this copy in the loop below.
    CargarGrupos();
    // Builds the grid from the stops, so that PonerCierre has cells to find by origin and
    // destination code.
    m_tramos->Armar(paradas);
    if (app->HayMasResultados() && app->ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
        grdParadas->SetReDraw(false);
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            const QString grupo = app->Campo(QStringLiteral("CodigoGrupo")).trimmed();
            m_tramos->PonerCierre(app->Campo(QStringLiteral("CodOrigen")).trimmed(),
                                  app->Campo(QStringLiteral("CodDestino")).trimmed(),
                                  GrillaTramos::TextoCierre(grupo, app->Campo(QStringLiteral("TiempoCantidad")).trimmed(),
                                                            app->Campo(QStringLiteral("TiempoTipo")).trimmed()),
                                  ColorDeGrupo(grupo));
        }
        grdParadas->SetReDraw(true);
    }
    lblServicio->setText(Servicio);
    // Selects by text, so it has to match one of the items added in the constructor; Qt leaves the
    // choice unchanged when no item matches.
    cmbTipoTiempo->setCurrentText(QStringLiteral("Horas"));
    return true;
}

// Rebuilds the combo and m_grupos in step, one entry in each per group. Entry 0 is the added one
// for all agencies, with code 0, so the first row of the result set lands at index 1.
void frmModelosInhabilitarParadas::CargarGrupos()
{
    namespace I = frmModelosInhabilitarParadasInterno;
    ClsAplicacion* app = Aplicacion();
    // Clearing and filling would fire currentIndexChanged and run MostrarGrupo on a half-filled
    // list. The blocker lasts to the end of the method and silences setCurrentIndex as well, which
    // is why MostrarGrupo is called by hand.
    const QSignalBlocker silencio(cmbAgenciasGrupos);
    cmbAgenciasGrupos->clear();
    m_grupos.clear();
    cmbAgenciasGrupos->addItem(I::kTodas, -1);
    m_grupos.append({QStringLiteral("0"), I::kTodas, QString::number(I::kColorTodas)});
    app->MoveFirst();
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
        const GrupoAgencias g{app->Campo(QStringLiteral("Codigo")).trimmed(),
                              app->Campo(QStringLiteral("Descripcion")).trimmed(),
                              app->Campo(QStringLiteral("Color")).trimmed()};
        cmbAgenciasGrupos->addItem(g.Codigo + QStringLiteral(" - ") + g.Descripcion, g.Color.toInt());
        m_grupos.append(g);
    }
    cmbAgenciasGrupos->setCurrentIndex(0);
    MostrarGrupo();
}

frmModelosInhabilitarParadas::GrupoAgencias frmModelosInhabilitarParadas::GrupoElegido() const
{
    // An index of -1, or one past the list, falls back to entry 0. On an empty list, as before the
    // load, value() yields a group with empty texts instead of reading out of range.
    const int i = cmbAgenciasGrupos->currentIndex();
    return m_grupos.value(i >= 0 && i < m_grupos.size() ? i : 0);
}

// Paints the label in the group's colour as a key to the grid. A group with code 3 and description
// Norte reads "3 Norte"; code 0 or an empty code shows the description alone.
void frmModelosInhabilitarParadas::MostrarGrupo()
{
    const GrupoAgencias g = GrupoElegido();
    QPalette paleta = lblGrupoReferencia->palette();
    paleta.setColor(QPalette::Window, ColorDeWindows(g.Color));
    paleta.setColor(QPalette::WindowText, Qt::black);
    lblGrupoReferencia->setPalette(paleta);
    const QString codigo = g.Codigo.trimmed();
    lblGrupoReferencia->setText(codigo.isEmpty() || codigo == QLatin1String("0") ? g.Descripcion
                                                                                 : codigo + QLatin1Char(' ') + g.Descripcion);
}

// A stored closure of a group no longer defined, or of every agency, shows red.
QColor frmModelosInhabilitarParadas::ColorDeGrupo(const QString& codigo) const
{
    // Starts at 1 because entry 0 stands for all agencies, and its colour is what the fallback
    // after the loop returns.
    for (int i = 1; i < m_grupos.size(); ++i)
        if (m_grupos[i].Codigo == codigo)
            return ColorDeWindows(m_grupos[i].Color);
    return ColorDeWindows(frmModelosInhabilitarParadasInterno::kColorTodas);
}

// Composes the closure text from the group, the number and the first letter of the unit: 2 with
// Minutos gives the unit m, 2 with Dias gives d. Zero takes h whatever the combo says, so an empty
// release time is written in one way only. The initials must stay distinct if a unit is added.
QString frmModelosInhabilitarParadas::TextoCierre() const
{
    const QString cantidad = QString::number(fpHorasAntes->Valor());
    const QString unidad =
        cantidad == QLatin1String("0") ? QStringLiteral("h") : cmbTipoTiempo->currentText().left(1).toLower();
    return GrillaTramos::TextoCierre(GrupoElegido().Codigo, cantidad, unidad);
}

// Closes or reopens the selected sections. The text and colour are taken once, before the loop, so
// the whole block gets the same group and release time.
void frmModelosInhabilitarParadas::Marcar(bool cerrar)
{
    const GrillaTramos::Bloque bloque = m_tramos->BloqueSeleccionado();
    const QList<QPoint> celdas =
        GrillaTramos::CeldasDeBloque(bloque, m_tramos->CantidadParadas(), chkTramosIntermedios->isChecked());
    const QString texto = TextoCierre();
    const QColor color = ColorDeWindows(GrupoElegido().Color);
    grdParadas->SetReDraw(false);
    // Each point holds the column in x and the row in y, the order Cerrar and Abrir expect.
    for (const QPoint& c : celdas) {
        if (cerrar)
            m_tramos->Cerrar(c.x(), c.y(), texto, color);
        else
            m_tramos->Abrir(c.x(), c.y());
    }
    grdParadas->clearSelection();
    grdParadas->SetReDraw(true);
    // The controls themselves are excluded from change tracking, so the pending change has to be
    // reported here. A selection that yields no sections leaves the dialog unchanged.
    if (!celdas.isEmpty())
        MarcarCambio();
}

ZOLM_VENTANA(frmModelosInhabilitarParadas)

#include "moc_frmModelosInhabilitarParadas.cpp"
