/*
 * Draws the stops of a service as a square matrix in which a cell right of the diagonal is the
 * section from the row's stop to the column's stop, and closes or opens those sections for a group
 * of agencies. Form_Load reads the stops, the groups and the stored closures from one query with
 * several results, so its loading steps must keep that order. The grid itself holds the work:
 * MarcarCeldas writes a cell's text and background, and GrabarInhabilitaciones reads both back to
 * build the batch. Positions in m_paradas and m_grupos match grid and combo positions, which ties
 * the lists to the controls.
 */
#include "frmServiciosInhabilitarPNuevo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolTip>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"
#include "frmServiciosInhabilitarPNuevoHistorial.h"

namespace {
namespace frmServiciosInhabilitarPNuevoInterno {

// More than a colour: Cerrada takes a section as open when its background is this one, so what
// gets saved depends on it.
const QColor kAbierta(255, 255, 255);
// In the numbering used by ColorWindows, 255 fills the low byte alone and gives pure red. It is
// the colour of the "all agencies" entry and the fallback for unknown groups.
constexpr int kRojo = 255;
constexpr double kAnchoParada = 5;
constexpr double kAnchoCabecera = 15;

// A colour as Windows numbers it: red in the low byte, then green and blue.
QColor ColorWindows(qint64 numero)
{
    // For example 65535 is 0x00FFFF, which gives red 255, green 255 and blue 0: yellow. Bits above
    // the third byte are dropped.
    return QColor(int(numero & 0xFF), int((numero >> 8) & 0xFF), int((numero >> 16) & 0xFF));
}

QString TextoCabecera(const QString& codigo, const QString& descripcion) { return codigo + QStringLiteral(" - ") + descripcion; }

// Expects a 24-hour time with two-digit fields, such as "05/03/2024 08:30"; other text gives an
// invalid QDateTime.
QDateTime LeerSalida(const QString& texto)
{
    return QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace frmServiciosInhabilitarPNuevoInterno
} // namespace

frmServiciosInhabilitarPNuevo::frmServiciosInhabilitarPNuevo(QWidget* padre)
    : InhabilitacionParadas(padre)
{
    Opciones.Centrar = false;
    SSSplitter1 = Control<QSplitter>("SSSplitter1");
    SSSplitter1->setOrientation(Qt::Vertical);
    fraContenedor = Control<QWidget>("fraContenedor");
    SSFrame2 = Control<QGroupBox>("SSFrame2", QStringLiteral("Servicios"));
    for (fpDateTime* fecha : {fpFechaDesde, fpFechaHasta})
        fecha->setMaximumWidth(100);
    fraLiberar = Control<QGroupBox>("fraLiberar", QStringLiteral("Duración"));

    SSFrame1 = Control<QGroupBox>("SSFrame1", QStringLiteral("Grupo de agencias"));
    cmbAgenciasGrupos = Control<CuadroCombo>("cmbAgenciasGrupos");
    cmbAgenciasGrupos->setEditable(false);
    cmbAgenciasGrupos->setMinimumContentsLength(28);
    lblGrupoReferencia = Control<QLabel>("lblGrupoReferencia", QStringLiteral("Color del grupo"));
    lblGrupoReferencia->setAutoFillBackground(true);
    lblGrupoReferencia->setFrameShape(QFrame::Box);
    lblGrupoReferencia->setAlignment(Qt::AlignCenter);
    lblGrupoReferencia->setMinimumWidth(160);
    cmdGrupos = Control<QPushButton>("cmdGrupos", QStringLiteral("&Grupos"));

    fraAcciones = Control<QGroupBox>("fraAcciones", QStringLiteral("Acciones"));
    chkTramosIntermedios = Control<QCheckBox>("chkTramosIntermedios", QStringLiteral("Tramos Intermedios"));
    cmdMarcar = Control<QPushButton>("cmdMarcar", QStringLiteral("&Inhabilitar"));
    cmdDesmarcar = Control<QPushButton>("cmdDesmarcar", QStringLiteral("Ha&bilitar"));

    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("&Aplicar"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("Bu&scar Histórico"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    prbGrabar = Control<QProgressBar>("prbGrabar");
    prbGrabar->setTextVisible(false);
    prbGrabar->setMaximumHeight(14);
    prbGrabar->hide();

    grdParadas = Control<vaSpread>("grdParadas");
    grdParadas->SetMaxRows(0);
    grdParadas->SetMaxCols(0);
    grdParadas->SetUserResize(RedimensionUsuario::Columnas | RedimensionUsuario::Filas);
    // MarcarSeleccion treats whole rows, whole columns, blocks and the full matrix differently, so
    // the grid has to allow all four.
    grdParadas->SetSelectBlockOptions(OpcionBloque::Columnas | OpcionBloque::Filas | OpcionBloque::Bloques |
                                      OpcionBloque::Todo);
    // Without tracking, Qt reports mouse moves only while a button is held, and the section's
    // tooltip would not follow the pointer.
    grdParadas->setMouseTracking(true);

    namespace F = Formulario;
    F::Poner(SSFrame2, F::Campos({
                           {"Servicio", lblServicio, "Fecha", F::Control(lblFecha).Ocupa(2)},
                           {"&Desde", fpFechaDesde, "&Hasta", fpFechaHasta, cmdIgual},
                       }));
    F::Poner(fraLiberar, F::Fila({"Liberar", fpHorasAntes, cmbTipoTiempo, "antes de la partida del servicio"}));
    F::Poner(SSFrame1, F::Columna({
                           "Aplicar sobre el grupo de agencias",
                           F::Fila({F::Control(cmbAgenciasGrupos).Estira(1), cmdGrupos}),
                           lblGrupoReferencia,
                       }));
    F::Poner(fraAcciones, F::Columna({chkTramosIntermedios, F::Fila({cmdMarcar, cmdDesmarcar})}));
    F::Poner(fraContenedor, F::Fila({
                                F::Columna({SSFrame2, fraLiberar}),
                                SSFrame1,
                                fraAcciones,
                                F::Estirar(),
                                F::Columna({cmdAplicar, cmdBuscar, cmdVolver, prbGrabar, F::Estirar()}),
                            }));
    F::Poner(this, F::Columna({F::Divisor(SSSplitter1, {fraContenedor, grdParadas}).Estira(1)}));
    // Spare height goes to the matrix, the second pane of the splitter.
    SSSplitter1->setStretchFactor(1, 1);

    connect(cmbAgenciasGrupos, &QComboBox::currentIndexChanged, this, &frmServiciosInhabilitarPNuevo::MostrarGrupoSeleccionado);
    connect(cmdMarcar, &QPushButton::clicked, this, [this] { MarcarSeleccion(true); });
    connect(cmdDesmarcar, &QPushButton::clicked, this, [this] { MarcarSeleccion(false); });
    connect(cmdGrupos, &QPushButton::clicked, this, &frmServiciosInhabilitarPNuevo::EditarGruposAgencias);
    // The dates are checked before anything is built or sent.
    connect(cmdAplicar, &QPushButton::clicked, this, [this] {
        if (ValidarFechas())
            GrabarInhabilitaciones();
    });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosInhabilitarPNuevo::MostrarHistorial);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The sections marked and not applied are the work; the rest says when and for whom they close.
    NoSonCambios({this});
    connect(grdParadas, &vaSpread::MouseMove, this, [this](int, int, int x, int y) { MostrarAyudaCelda(x, y); });
    // Header sections count from 0 and grid columns from 1, hence the added one.
    connect(grdParadas->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int seccion, int, int) { IgualarAnchos(seccion + 1); });
    connect(grdParadas, &vaSpread::RowHeightChange, this, [this](int fila, int) { IgualarAltos(fila); });
    // Headers: a click selects a row or column (Shift+click extends it), the corner the whole matrix.
    connect(grdParadas, &vaSpread::Click, this, [this](int col, int fila) {
        vaSpread* g = grdParadas;
        const int n = int(m_paradas.size());
        // A plain click on a header only records it here as the anchor for a later Shift+click.
        // With anchor row 3, Shift+click on row 6 selects rows 3 to 6 and on row 1 selects rows 1
        // to 3; the anchor stays at 3. A Shift+click with no anchor yet sets one.
        const bool extender = QApplication::keyboardModifiers() & Qt::ShiftModifier;
        if (col == 0 && fila == 0 && n > 0) {
            g->SetSelection(1, 1, n, n);
        } else if (col == 0 && fila > 0) {
            if (extender && m_filaCabecera > 0)
                g->SetSelection(1, std::min(m_filaCabecera, fila), n, std::max(m_filaCabecera, fila));
            else
                m_filaCabecera = fila;
        } else if (fila == 0 && col > 0) {
            if (extender && m_columnaCabecera > 0)
                g->SetSelection(std::min(m_columnaCabecera, col), 1, std::max(m_columnaCabecera, col), n);
            else
                m_columnaCabecera = col;
        }
    });
}

bool frmServiciosInhabilitarPNuevo::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    if (QScreen* pantalla = screen()) {
        const QRect area = pantalla->availableGeometry();
        const QMargins marco = Marco();
        // In Qt setGeometry places the area inside the window frame, so the frame's margins are
        // taken off first to keep the borders on the screen.
        setGeometry(area.marginsRemoved(marco));
    }
    // Parsed before the query, which needs it as a parameter; GrabarInhabilitaciones later sends
    // the same departure with the closed sections.
    m_salida = frmServiciosInhabilitarPNuevoInterno::LeerSalida(Fecha);

    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmServiciosInhabilitarPNuevo_Design"))
                               .Texto(Empresa)
                               .Texto(Servicio)
                               .FechaHora(m_salida);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Opens the first result. CargarGruposAgencias and CargarInhabilitaciones each step to the
    // next one, so swapping the calls would read the wrong rows. The groups must also precede the
    // closures, which take their colours from them, and the grid must be built before closures are
    // painted on it.
    app.ConsultarSQLMR(false, diseno, false);
    CargarParadas();
    CargarGruposAgencias();
    ArmarGrilla();
    CargarInhabilitaciones();
    QApplication::restoreOverrideCursor();

    IniciarCampos(m_salida);
    lblFecha->setText(Fecha);
    return true;
}

void frmServiciosInhabilitarPNuevo::CargarParadas()
{
    ClsAplicacion& app = *Aplicacion();
    // The order of the rows becomes the order of the matrix: the stop at list index 0 is row 1 and
    // column 1.
    m_paradas.clear();
    for (int fila = 1; fila <= app.cantidad(); ++fila) {
        m_paradas.append({app.Campo(QStringLiteral("ParadaCodigo")).trimmed(), app.Campo(QStringLiteral("ParadaDescripcion")).trimmed()});
        app.MoveNext();
    }
}

void frmServiciosInhabilitarPNuevo::CargarGruposAgencias()
{
    ClsAplicacion& app = *Aplicacion();
    // Steps to the second result if there is one. Otherwise the list is still built, with its
    // fixed first entry alone.
    const bool hay = app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    LlenarGruposAgencias(hay);
}

// The group list and its combo: "(Todas las agencias)" first, then the rows of the current result.
void frmServiciosInhabilitarPNuevo::LlenarGruposAgencias(bool conResultado)
{
    ClsAplicacion& app = *Aplicacion();
    // Entry 0 has code "0" and stands for no particular group. Rows are appended in the order they
    // are added to the combo, so a combo index can be used directly on m_grupos.
    m_grupos = {{QStringLiteral("0"), QStringLiteral("(Todas las agencias)"), QString::number(frmServiciosInhabilitarPNuevoInterno::kRojo)}};
    const int filas = conResultado ? app.cantidad() : 0;
    app.MoveFirst();
    for (int fila = 1; fila <= filas; ++fila) {
        m_grupos.append({app.Campo(QStringLiteral("Codigo")).trimmed(), app.Campo(QStringLiteral("Descripcion")).trimmed(),
                         app.Campo(QStringLiteral("Color")).trimmed()});
        app.MoveNext();
    }
    // Clearing and refilling would fire currentIndexChanged on a half-filled combo. With the
    // signals blocked, the colour sample has to be refreshed by hand at the end.
    const QSignalBlocker bloqueo(cmbAgenciasGrupos);
    cmbAgenciasGrupos->clear();
    cmbAgenciasGrupos->AddItem(m_grupos.first().Descripcion, -1);
    for (int i = 1; i < m_grupos.size(); ++i)
        cmbAgenciasGrupos->AddItem(m_grupos[i].Codigo + QStringLiteral(" - ") + m_grupos[i].Descripcion, m_grupos[i].Color.toInt());
    cmbAgenciasGrupos->SetListIndex(0);
    MostrarGrupoSeleccionado();
}

void frmServiciosInhabilitarPNuevo::ArmarGrilla()
{
    namespace I = frmServiciosInhabilitarPNuevoInterno;
    vaSpread* g = grdParadas;
    const int n = int(m_paradas.size());
    g->SetReDraw(false);
    g->SetMaxRows(n);
    g->SetMaxCols(n);
    for (int i = 1; i <= n; ++i) {
        const QString cabecera = I::TextoCabecera(m_paradas[i - 1].Codigo, m_paradas[i - 1].Descripcion);
        // Grid calls take the column first: (0, i) is the heading of row i, the origin, and (i, 0)
        // the heading of column i, the destination.
        g->SetText(0, i, cabecera);
        g->SetText(i, 0, cabecera);
        g->SetColWidth(i, I::kAnchoParada);
    }
    g->SetColWidth(0, I::kAnchoCabecera);
    if (n > 0) {
        const QColor gris = palette().color(QPalette::Button);
        for (int fila = 1; fila <= n; ++fila) {
            // The diagonal and the cells left of it are no sections, as a trip cannot end at or
            // before its origin. With four stops, row 2 has columns 1 and 2 grey and 3 and 4 open.
            // The last row has nothing to its right, so the open range is skipped there.
            g->Celdas(1, fila, fila, fila).SetBackColor(gris);
            if (fila < n)
                g->Celdas(fila + 1, fila, n, fila).SetBackColor(I::kAbierta);
        }
        // Cells are locked against typing because their text is parsed again on saving; changes go
        // through MarcarCeldas.
        g->Celdas(1, 1, n, n).SetLock(true).SetTypeHAlign(AlineacionH::Centro);
    }
    g->SetReDraw(true);
}

// Paints the stored closures on the matrix built by ArmarGrilla. Without a third result the matrix
// stays fully open.
void frmServiciosInhabilitarPNuevo::CargarInhabilitaciones()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(true, Sentencia::Pendiente(), false))
        return;
    vaSpread* g = grdParadas;
    const int n = int(m_paradas.size());
    g->SetReDraw(false);
    for (int r = 1; r <= app.cantidad(); ++r) {
        const QString origen = app.Campo(QStringLiteral("CodOrigen")).trimmed();
        const QString destino = app.Campo(QStringLiteral("CodDestino")).trimmed();
        const QString grupo = app.Campo(QStringLiteral("CodigoGrupo")).trimmed();
        // Must keep the form LeerTextoCelda expects, since loaded closures are saved again from
        // this text: group 0 with 2 and h gives "(2h)", group 12 gives "12 (2h)".
        const QString texto = (grupo == QLatin1String("0") ? QString() : grupo + QLatin1Char(' ')) + QLatin1Char('(') +
                              app.Campo(QStringLiteral("TiempoCantidad")).trimmed() +
                              app.Campo(QStringLiteral("TiempoTipo")).trimmed() + QLatin1Char(')');
        app.MoveNext();
        for (int fila = 1; fila <= n; ++fila) {
            // Stops are matched by the first three characters of their code. Several rows may
            // share that origin and each is handled, while the destination is the first column
            // that matches, counted from the left.
            if (m_paradas[fila - 1].Codigo.left(3) != origen)
                continue;
            int col = 0;
            for (int j = 1; j <= n && col == 0; ++j)
                if (m_paradas[j - 1].Codigo.left(3) == destino)
                    col = j;
            // Only a section after its origin is a combination.
            if (col > fila)
                g->Celda(col, fila).SetText(texto).SetFontBold(false).SetBackColor(ColorDeGrupo(grupo));
        }
    }
    g->SetReDraw(true);
}

QColor frmServiciosInhabilitarPNuevo::ColorDeGrupo(const QString& codigo) const
{
    namespace I = frmServiciosInhabilitarPNuevoInterno;
    // Entry 0 is left out of the search, because its red is also what the fallback returns. A
    // group that is no longer listed is painted red too.
    for (int i = 1; i < m_grupos.size(); ++i)
        if (m_grupos[i].Codigo.trimmed() == codigo.trimmed())
            return I::ColorWindows(m_grupos[i].Color.toLongLong());
    return I::ColorWindows(I::kRojo);
}

// Falls back to entry 0 when the combo has no valid selection. The result is used as an index, so
// callers first make sure that m_grupos is not empty.
int frmServiciosInhabilitarPNuevo::GrupoSeleccionado() const
{
    const int indice = cmbAgenciasGrupos->ListIndex();
    return indice >= 0 && indice < m_grupos.size() ? indice : 0;
}

void frmServiciosInhabilitarPNuevo::MostrarGrupoSeleccionado()
{
    // The list is empty until the first load, and the combo may signal before that.
    if (m_grupos.isEmpty())
        return;
    const GrupoAgencias& grupo = m_grupos[GrupoSeleccionado()];
    // The sample's background is its palette's Window colour, visible because the constructor
    // turned on automatic filling.
    QPalette colores = lblGrupoReferencia->palette();
    colores.setColor(QPalette::Window, frmServiciosInhabilitarPNuevoInterno::ColorWindows(grupo.Color.toLongLong()));
    colores.setColor(QPalette::WindowText, Qt::black);
    lblGrupoReferencia->setPalette(colores);
    const QString codigo = grupo.Codigo.trimmed();
    lblGrupoReferencia->setText(codigo.isEmpty() || codigo == QLatin1String("0") ? grupo.Descripcion
                                                                                 : codigo + QLatin1Char(' ') + grupo.Descripcion);
}

// Builds the cell text that LeerTextoCelda takes apart: "12", "30" and "Minutos" give "12 (30m)",
// and group "0" gives "(30m)". A quantity of 0 is written with h whatever the unit, so it has a
// single form.
QString frmServiciosInhabilitarPNuevo::ArmarTextoCelda(const QString& grupo, const QString& cantidad, const QString& tipoTiempo)
{
    const QString valor = cantidad.trimmed();
    const QString unidad = valor == QLatin1String("0") ? QStringLiteral("h") : tipoTiempo.left(1).toLower();
    const QString codigo = grupo.trimmed();
    const QString prefijo = codigo == QLatin1String("0") ? QStringLiteral("(") : codigo + QStringLiteral(" (");
    return prefijo + valor + unidad + QLatin1Char(')');
}

// Reverses ArmarTextoCelda. In "12 (30m)" the bracket is at index 3, so p is 4: the text before it
// gives group "12", the 8 - 4 - 2 = 2 characters from index 4 give "30", and the last but one
// gives unit "M". With the bracket first, p is 1 and the group is "0". Empty text gives an empty
// group and quantity with unit "H".
frmServiciosInhabilitarPNuevo::Inhabilitacion frmServiciosInhabilitarPNuevo::LeerTextoCelda(const QString& texto)
{
    Inhabilitacion leida;
    const qsizetype p = texto.indexOf(QLatin1Char('(')) + 1;
    leida.Grupo = p == 1 ? QStringLiteral("0") : texto.left(std::max<qsizetype>(p - 1, 0)).trimmed();
    leida.Cantidad = texto.mid(p, std::max<qsizetype>(texto.size() - p - 2, 0));
    const QString recortado = texto.trimmed();
    leida.Unidad = leida.Cantidad == QLatin1String("0") || recortado.size() < 2
                       ? QStringLiteral("H")
                       : recortado.mid(recortado.size() - 2, 1).toUpper();
    return leida;
}

void frmServiciosInhabilitarPNuevo::MarcarCeldas(int fila, int col, int col2, bool marcar)
{
    namespace I = frmServiciosInhabilitarPNuevoInterno;
    // Trims the range to real sections, so callers may pass whole rows. With five stops, row 3 and
    // columns 1 to 5 become 4 to 5; row 5 would start at 6 and is left alone.
    col = std::max(col, fila + 1);
    col2 = std::min(col2, int(m_paradas.size()));
    if (fila < 1 || col > col2)
        return;
    RangoSpread celdas = grdParadas->Celdas(col, fila, col2, fila);
    if (!marcar) {
        // Both text and background are reset; the background is what makes Cerrada report the
        // section as open again.
        celdas.SetText(QString()).SetBackColor(I::kAbierta);
        return;
    }
    const int indice = GrupoSeleccionado();
    const GrupoAgencias& grupo = m_grupos[indice];
    // Bold marks a closure made for all agencies. The quantity and unit are those in the fields at
    // this moment, so changing them later does not alter cells already marked.
    celdas.SetFontBold(indice == 0)
        .SetForeColor(Qt::black)
        .SetText(ArmarTextoCelda(grupo.Codigo, fpHorasAntes->text(), cmbTipoTiempo->currentText()))
        .SetBackColor(I::ColorWindows(grupo.Color.toLongLong()));
}

void frmServiciosInhabilitarPNuevo::MarcarSeleccion(bool marcar)
{
    vaSpread* g = grdParadas;
    const int n = int(m_paradas.size());
    if (n == 0 || m_grupos.isEmpty())
        return;
    const int c1 = g->SelBlockCol(), c2 = g->SelBlockCol2();
    const int f1 = g->SelBlockRow(), f2 = g->SelBlockRow2();
    // No selected block, or one that starts in the headings, marks nothing.
    if (c1 < 1 || f1 < 1)
        return;
    const bool filasEnteras = c1 == 1 && c2 == n;
    const bool columnasEnteras = f1 == 1 && f2 == n;
    g->SetReDraw(false);
    // The order of the cases matters: the full matrix also counts as whole rows and whole columns,
    // and a single row or column is settled before the check box is consulted. That box therefore
    // affects only several whole rows.
    if (filasEnteras && columnasEnteras) {
        MarcarTodo(marcar);
    } else if (columnasEnteras && c1 == c2) {
        MarcarColumna(c1, marcar);
    } else if (filasEnteras && f1 == f2) {
        MarcarFila(f1, marcar);
    } else if (!filasEnteras && !columnasEnteras) {
        for (int fila = f1; fila <= f2; ++fila)
            MarcarCeldas(fila, c1, c2, marcar);
    } else if (filasEnteras && chkTramosIntermedios->isChecked()) {
        MarcarTramosIntermedios(f1, f2, marcar);
    } else if (filasEnteras) {
        for (int fila = f1; fila <= f2; ++fila)
            MarcarFila(fila, marcar);
    } else {
        for (int col = c1; col <= c2; ++col)
            MarcarColumna(col, marcar);
    }
    g->SetSelection(0, 0, -1, -1);
    g->SetReDraw(true);
    // Needed for the plain block, which calls MarcarCeldas directly; the other helpers have
    // already raised the mark.
    MarcarCambio();
}

void frmServiciosInhabilitarPNuevo::MarcarTodo(bool marcar)
{
    for (int fila = 1; fila <= m_paradas.size(); ++fila)
        MarcarCeldas(fila, 1, int(m_paradas.size()), marcar);
    MarcarCambio();
}

// Covers the sections that end at this stop, one from each earlier stop. Column 1 has none.
void frmServiciosInhabilitarPNuevo::MarcarColumna(int col, bool marcar)
{
    for (int fila = 1; fila < col; ++fila)
        MarcarCeldas(fila, col, col, marcar);
    MarcarCambio();
}

// Covers the sections that start at this stop. The range begins on the diagonal and MarcarCeldas
// moves it one column to the right.
void frmServiciosInhabilitarPNuevo::MarcarFila(int fila, bool marcar)
{
    MarcarCeldas(fila, fila, int(m_paradas.size()), marcar);
    MarcarCambio();
}

// Marks only the sections with both ends inside the chosen rows. With six stops and rows 2 to 4
// these are 2-3, 2-4 and 3-4, while marking the rows one by one would also reach stops 5 and 6.
void frmServiciosInhabilitarPNuevo::MarcarTramosIntermedios(int fila, int fila2, bool marcar)
{
    for (int i = fila; i <= fila2; ++i)
        MarcarCeldas(i, fila, fila2, marcar);
    MarcarCambio();
}

// Decides by the background actually in effect, not by the text, and an invalid colour counts as
// open.
bool frmServiciosInhabilitarPNuevo::Cerrada(int col, int fila) const
{
    const QColor fondo = grdParadas->Efectivo(col, fila).fondo;
    return fondo.isValid() && fondo.rgb() != frmServiciosInhabilitarPNuevoInterno::kAbierta.rgb();
}

// Sends the closed sections as numbered rows, followed by one call that carries the date range. A
// long list leaves in several batches, and the window closes only after the final one is accepted.
void frmServiciosInhabilitarPNuevo::GrabarInhabilitaciones()
{
    const int n = int(m_paradas.size());
    if (n == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio no tiene paradas para inhabilitar"));
        return;
    }
    if (!ConfirmarRango())
        return;
    const QDate desde = fpFechaDesde->Fecha(), hasta = fpFechaHasta->Fecha();

    ClsAplicacion& app = *Aplicacion();
    const QString usuario = app.Usuario.trimmed();
    const QString tiempo = fpHorasAntes->Value();
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Paradas_Inhab_TmpD"));
    // One step per section: five stops give 5 * 4 / 2 = 10, the number of turns of the inner loop.
    prbGrabar->setRange(0, n * (n - 1) / 2);
    prbGrabar->setValue(0);
    prbGrabar->show();
    int numero = 0;
    for (int fila = 1; fila <= n; ++fila) {
        for (int col = fila + 1; col <= n; ++col) {
            prbGrabar->setValue(prbGrabar->value() + 1);
            if (!Cerrada(col, fila))
                continue;
            // Group, unit and quantity come from the cell, so sections closed for different groups
            // or times can be saved together.
            const Inhabilitacion celda = LeerTextoCelda(grdParadas->GetText(col, fila));
            lote << Llamada(QStringLiteral("Servicios_Paradas_Inhab_TmpA2"))
                        .Texto(Empresa)
                        .Texto(Servicio)
                        .FechaHora(m_salida)
                        .Texto(m_paradas[fila - 1].Codigo)
                        .Texto(m_paradas[col - 1].Codigo)
                        .Texto(QString())
                        .Texto(QString())
                        .Texto(usuario)
                        .Entero(++numero)
                        .Texto(tiempo)
                        .Texto(celda.Grupo)
                        .Texto(celda.Unidad)
                        .Texto(celda.Cantidad);
            // Sends what has piled up once the batch exceeds the limit, then starts again empty.
            // The running number is not reset, so it stays unique across batches. If a batch
            // fails, the method leaves with the marks still in the grid.
            if (lote.Largo() > kLargoLote) {
                if (app.EjecutarSQL(lote) == -1) {
                    prbGrabar->hide();
                    // A driver's error has been shown already: one message per refusal.
                    if (app.UltimoErrorDriver().isEmpty())
                        FuncionesVarias::MostrarMensaje(
                            QStringLiteral("Ha ocurrido un error en la grabación de la temporal de Agencias Grupos"));
                    return;
                }
                lote.Vaciar();
            }
        }
    }
    // The range runs from 00:00 of the first day to 23:59 of the last, so departures during the
    // last day fall inside it. This call joins whatever rows remain unsent, so the final batch is
    // not empty even with no section closed.
    lote << Llamada(QStringLiteral("Servicios_Paradas_Inhab_Servicios3"))
                .Texto(Empresa)
                .Texto(Servicio)
                .FechaHora(QDateTime(desde, QTime(0, 0)))
                .FechaHora(QDateTime(hasta, QTime(23, 59)))
                .Texto(QString())
                .Texto(QString())
                .Texto(QStringLiteral("0"))
                .Texto(usuario);
    const RespuestaGrabacion respuesta = EnviarGrabacion(lote);
    prbGrabar->hide();
    // After a refusal the window stays open with its marks and the pending change.
    if (!InformarGrabacion(respuesta))
        return;
    CambiosGuardados();
    close();
}

void frmServiciosInhabilitarPNuevo::MostrarHistorial()
{
    // The window can live on the stack because the modal call returns only once it is finished. It
    // receives the dates as currently typed, not as saved.
    frmServiciosInhabilitarPNuevoHistorial historial(this);
    historial.Empresa = Empresa;
    historial.Servicio = Servicio;
    historial.FechaDesde = fpFechaDesde->text();
    historial.FechaHasta = fpFechaHasta->text();
    Plataforma::MostrarModal(&historial);
}

void frmServiciosInhabilitarPNuevo::EditarGruposAgencias()
{
    // If the window cannot be created the edit is skipped, and the groups are reloaded all the
    // same.
    if (std::unique_ptr<Ventana> grupos = RegistroVentanas::Crear("frmAgenciasGrupos", this)) {
        grupos->Fijar("Empresa", Empresa);
        Plataforma::MostrarModal(grupos.get());
        grupos->Descargar();
    }
    // Picks up edited groups and puts the combo back on "all agencies". Cells already marked keep
    // their old text and colour.
    RecargarGruposAgencias();
}

void frmServiciosInhabilitarPNuevo::RecargarGruposAgencias()
{
    ClsAplicacion& app = *Aplicacion();
    // A failed query leaves the list with its fixed entry only.
    LlenarGruposAgencias(app.ConsultarSQL(Llamada(QStringLiteral("Agencias_Grupos_Grilla")).Texto(Empresa)));
}

void frmServiciosInhabilitarPNuevo::MostrarAyudaCelda(int x, int y)
{
    int col = -1, fila = -1;
    // Away from any cell the old text is cleared, so that it does not linger.
    if (!grdParadas->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || col < 0 || fila < 0) {
        grdParadas->setToolTip(QString());
        return;
    }
    // Over a heading only one of the two names exists and is shown alone; over a cell both are
    // joined as origin and destination.
    const QString origen = fila > 0 ? grdParadas->GetText(0, fila) : QString();
    const QString destino = col > 0 ? grdParadas->GetText(col, 0) : QString();
    grdParadas->setToolTip(!origen.isEmpty() && !destino.isEmpty() ? origen + QStringLiteral(" ---> ") + destino
                                                                   : origen + destino);
}

// Gives all stop columns the width of the one just resized. Setting a width fires sectionResized
// again, and m_igualando stops that from re-entering. The heading column, number 0, keeps its own
// width.
void frmServiciosInhabilitarPNuevo::IgualarAnchos(int col)
{
    if (m_igualando || col < 1 || col > m_paradas.size())
        return;
    m_igualando = true;
    const double ancho = grdParadas->ColWidth(col);
    grdParadas->SetReDraw(false);
    for (int c = 1; c <= m_paradas.size(); ++c)
        if (c != col)
            grdParadas->SetColWidth(c, ancho);
    grdParadas->SetReDraw(true);
    m_igualando = false;
}

// Does the same for row heights, with the same guard against its own RowHeightChange signals.
void frmServiciosInhabilitarPNuevo::IgualarAltos(int fila)
{
    if (m_igualando || fila < 1 || fila > m_paradas.size())
        return;
    m_igualando = true;
    const double alto = grdParadas->RowHeight(fila);
    grdParadas->SetReDraw(false);
    for (int f = 1; f <= m_paradas.size(); ++f)
        if (f != fila)
            grdParadas->SetRowHeight(f, alto);
    grdParadas->SetReDraw(true);
    m_igualando = false;
}

ZOLM_VENTANA(frmServiciosInhabilitarPNuevo)

#include "moc_frmServiciosInhabilitarPNuevo.cpp"
