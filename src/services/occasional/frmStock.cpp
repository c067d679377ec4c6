/*
 * Loads the stock of one service into a grid, shades its rows by agency and lets the user
 * rearrange it. Design() fills the read-only fields, runs the first query, then reads the saved
 * layout and applies it; toggling the history box queries again and reapplies that layout.
 * Dragging a header runs through the mouse handlers, which share panColumnaMovil as the sign that
 * a drag is on and end in MoverColumna(). The column order in Disposicion and the height in
 * AltoFilas reach the user's file only when the window closes.
 */
#include "frmStock.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ArchivoTexto.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ArchivosUsuario.h"
#include "platform/ControlReporte.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmStockInterno {
// The tallest row a layout may give, in points: well within a screen.
constexpr double kAltoFilaMaximo = 400;

// A formula value: a quote inside it is doubled, so it cannot end the value.
QString Valor(const QString& texto) { return QString(texto).replace(u'\'', QStringLiteral("''")); }

// The comma-separated fields of a layout line: blanks before a field are
// skipped and a field may be enclosed in double quotes.
QStringList Campos(const QString& linea)
{
    // Inside quotes a doubled quote stands for one, and a single quote ends the field; whatever
    // follows it up to the comma is dropped. So "A ""B""", 3 gives the fields A "B" and 3. The
    // loop runs while i <= n, not i < n, so an empty line yields one empty field and a trailing
    // comma adds an empty last one.
    QStringList campos;
    int i = 0;
    const int n = int(linea.size());
    while (i <= n) {
        while (i < n && linea[i] == u' ')
            ++i;
        QString campo;
        if (i < n && linea[i] == u'"') {
            ++i;
            while (i < n && !(linea[i] == u'"' && (i + 1 >= n || linea[i + 1] != u'"'))) {
                if (linea[i] == u'"')
                    ++i;
                campo += linea[i++];
            }
            ++i;
            while (i < n && linea[i] != u',')
                ++i;
        } else {
            while (i < n && linea[i] != u',')
                campo += linea[i++];
        }
        campos << campo;
        ++i;
    }
    return campos;
}

// The inverse of Campos() for one field: it encloses the text in quotes and doubles those inside,
// so a header holding commas or quotes reads back unchanged.
QString Comillas(const QString& texto) { return u'"' + QString(texto).replace(u'"', QStringLiteral("\"\"")) + u'"'; }
} // namespace frmStockInterno
} // namespace

// Builds the controls and wires the signals; no data is loaded here, because the caller sets the
// properties after construction and Design() reads them.
frmStock::frmStock(QWidget* padre) : Ventana(padre, QStringLiteral("Consulta de Stock de Asientos"))
{
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtCalidad = Control<QLineEdit>("txtCalidad");
    txtDia = Control<QLineEdit>("txtDia");
    txtHora = Control<QLineEdit>("txtHora");
    txtOrigen = Control<QLineEdit>("txtOrigen");
    txtDestino = Control<QLineEdit>("txtDestino");
    chkHistoricos = Control<QCheckBox>("chkHistoricos", QStringLiteral("Ver Históricos"));
    griStock = Control<vaSpread>("griStock");
    Frame2 = Control<QGroupBox>("Frame2");
    cmdImp = Control<QPushButton>("cmdImp", QStringLiteral("&Imprimir"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    auto* capa = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    for (auto [texto, campo] : {std::pair{"Empresa", txtEmpresa}, std::pair{"Calidad", txtCalidad},
                                std::pair{"Día", txtDia}, std::pair{"Hora", txtHora}, std::pair{"Desde", txtOrigen},
                                std::pair{"Hasta", txtDestino}}) {
        campo->setReadOnly(true);
        cabecera->addWidget(new QLabel(QString::fromUtf8(texto), this));
        // The stop names take the room the short fields leave.
        const bool parada = campo == txtOrigen || campo == txtDestino;
        if (!parada)
            campo->setMaximumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + 16);
        cabecera->addWidget(campo, parada ? 1 : 0);
    }
    capa->addLayout(cabecera);
    capa->addWidget(chkHistoricos);
    capa->addWidget(griStock, 1);
    auto* botones = new QHBoxLayout(Frame2);
    botones->addStretch();
    botones->addWidget(cmdImp);
    botones->addWidget(cmdSalir);
    capa->addWidget(Frame2);
    resize(1000, 520);
    Disposicion = {{QString(), 0}};
    connect(cmdImp, &QPushButton::clicked, this, &frmStock::cmdImp_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // The history box changes only what the query returns, so the reload keeps the layout held in
    // memory, including moves not yet saved.
    connect(chkHistoricos, &QCheckBox::toggled, this, [this] { Cargar(false); });
    griStock->SetUserResize(RedimensionUsuario::Columnas | RedimensionUsuario::Filas);
    connect(griStock, &vaSpread::MouseDown, this, &frmStock::griStock_MouseDown);
    connect(griStock, &vaSpread::MouseMove, this, &frmStock::griStock_MouseMove);
    connect(griStock, &vaSpread::MouseUp, this, &frmStock::griStock_MouseUp);
    connect(griStock, &vaSpread::RowHeightChange, this, &frmStock::griStock_RowHeightChange);
    // The dragged header and the drop mark belong to no layout. The mouse handlers place them in
    // window coordinates, which is why they add griStock->x() and y() to positions measured in the
    // grid.
    panColumnaMovil = Control<QLabel>("panColumnaMovil");
    panColumnaMovil->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panColumnaMovil->setLineWidth(2);
    panColumnaMovil->setAlignment(Qt::AlignCenter);
    panColumnaMovil->setAutoFillBackground(true);
    panColumnaMovil->setBackgroundRole(QPalette::Button);
    panColumnaMovil->hide();
    panMarcaColumna = Control<QFrame>("panMarcaColumna");
    panMarcaColumna->setFixedWidth(5);
    panMarcaColumna->setAutoFillBackground(true);
    QPalette marca = panMarcaColumna->palette();
    marca.setColor(QPalette::Window, QColor(0x80, 0, 0));
    panMarcaColumna->setPalette(marca);
    panMarcaColumna->hide();
    NoSonCambios({this});
}

// Reading and saving both take the path from here, so they cannot drift apart; it depends on the
// current user.
QString frmStock::ArchivoDisposicion() const
{
    return Plataforma::ArchivoDeUsuario(Aplicacion()->Usuario, QStringLiteral("StockConsulta.Zolm"));
}

// The order matters: columns can be moved only once the query has created them, and the layout
// must be read before it is applied. That is why Cargar(true) leaves the layout alone and this
// method applies it afterwards.
bool frmStock::Design()
{
    txtEmpresa->setText(Empresa);
    txtCalidad->setText(Calidad);
    txtDia->setText(Dia);
    txtHora->setText(Hora);
    txtOrigen->setText(OrigenNombre);
    txtDestino->setText(DestinoNombre);
    for (QLineEdit* campo : {txtOrigen, txtDestino})
        campo->setCursorPosition(0);
    griStock->SetOperationMode(ModoOperacion::Fila);
    chkHistoricos->show();
    Cargar(true);
    LeerDisposicion();
    AplicarDisposicion();
    return true;
}

// The first load calls one procedure with a fixed "0"; later ones call another with the state of
// the history box. Service and date come from Servicio and Fecha, not from the day and time shown
// in the fields.
void frmStock::Cargar(bool primera)
{
    const Llamada sql = primera ? Llamada(QStringLiteral("Servicios_Stock_Todos_Consulta3"))
                                      .Texto(Empresa).Texto(Servicio).Texto(Fecha).Texto(QStringLiteral("0"))
                                : Llamada(QStringLiteral("Servicios_Stock_Todos_Consulta2"))
                                      .Texto(Empresa).Texto(Servicio).Texto(Fecha)
                                      .Texto(chkHistoricos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Aplicacion()->CargarSQL(griStock, sql, false, false);
    // Each column fits its widest text but is never narrower than 4, so columns with short or no
    // text stay visible and can still be grabbed.
    for (int col = 1; col <= griStock->MaxCols(); ++col)
        griStock->SetColWidth(col, std::max(4.0, griStock->MaxTextColWidth(col)));
    PrepararGrilla();
    if (!primera)
        AplicarDisposicion();
}

// Shades runs of equal agency, not agencies: the group number grows whenever the text differs from
// the row above. Agencies A, A, B, A give groups 0, 0, 1, 2, that is white, white, grey, white.
// Without an "Agencia" column every text is empty and all rows stay white. The final lock covers
// all cells.
void frmStock::PrepararGrilla()
{
    vaSpread* g = griStock;
    if (g->MaxRows() == 0)
        return;
    QString agencia = QStringLiteral("Agencia");
    const int col = FuncionesVarias::GrillaBuscarColumna(g, agencia);
    int grupo = 0;
    QString anterior;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        const QString actual = col > 0 ? g->GetText(col, fila) : QString();
        if (fila > 1 && actual != anterior)
            ++grupo;
        anterior = actual;
        g->Celdas(1, fila, g->MaxCols(), fila).SetBackColor(ColorGrupo(grupo));
    }
    g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
}

// The file holds the row height on its first line and then one "header", position pair per line.
// The list is reset first, so a missing or malformed file leaves just the placeholder and the
// columns keep the order of the query. A valid height is kept even when a later line makes the
// read fail.
bool frmStock::LeerDisposicion()
{
    bool leido = false;
    const QStringList lineas = Plataforma::LeerLineasDeUsuario(ArchivoDisposicion(), &leido);
    Disposicion = {{QString(), 0}};
    if (!leido || lineas.isEmpty())
        return false;
    bool ok = false;
    const double alto = lineas.first().trimmed().toDouble(&ok);
    if (!ok)
        return false;
    // A height no row can have (none, negative, past the tallest, not a number) keeps the grid's own.
    if (std::isfinite(alto) && alto > 0 && alto <= frmStockInterno::kAltoFilaMaximo)
        AltoFilas = alto;
    QList<QPair<QString, int>> leidos;
    for (int i = 1; i < lineas.size(); ++i) {
        // Only an empty last line is accepted, as the end of the text; an empty line in the middle
        // has no position and fails the read.
        if (lineas[i].isEmpty() && i == lineas.size() - 1)
            break;
        const QStringList campos = frmStockInterno::Campos(lineas[i]);
        bool numero = false;
        const int posicion = campos.size() >= 2 ? campos[1].trimmed().toInt(&numero) : 0;
        if (!numero)
            return false;
        leidos.append({campos[0], posicion});
    }
    // The first pair read becomes element 0, because GrabarDisposicion() writes the placeholder
    // too.
    if (!leidos.isEmpty())
        Disposicion = leidos;
    return true;
}

bool frmStock::GrabarDisposicion() const
{
    QStringList lineas{QString::number(AltoFilas, 'g', 15)};
    for (const auto& [titulo, posicion] : Disposicion)
        lineas << frmStockInterno::Comillas(titulo) + QStringLiteral(", ") + QString::number(posicion);
    return Plataforma::GuardarTexto(ArchivoDisposicion(), Plataforma::UnirLineas(lineas));
}

// Starts at 1 to skip the placeholder. Each header is looked up again at every step, since earlier
// moves shift the column numbers. Headers that this query did not return, and positions outside
// the grid, are passed over, so a layout saved with other columns does no harm to the rest.
void frmStock::AplicarDisposicion()
{
    griStock->SetReDraw(false);
    for (int i = 1; i < Disposicion.size() && i <= griStock->MaxCols(); ++i) {
        QString titulo = Disposicion[i].first;
        const int col = FuncionesVarias::GrillaBuscarColumna(griStock, titulo);
        if (col > 0 && Disposicion[i].second >= 1 && Disposicion[i].second <= griStock->MaxCols())
            MoverColumna(col, Disposicion[i].second);
    }
    if (AltoFilas > 0 && griStock->MaxRows() > 0)
        griStock->SetRowHeight(-1, AltoFilas);
    griStock->SetReDraw(true);
}

// Lists the columns as they now stand, leaving out hidden and zero-width ones but keeping real
// column numbers: with column 2 hidden, columns 1 and 3 are stored with positions 1 and 3.
void frmStock::ReconstruirDisposicion()
{
    Disposicion = {{QString(), 0}};
    for (int col = 1; col <= griStock->MaxCols(); ++col)
        if (griStock->ColWidth(col) > 0 && !griStock->ColHidden(col))
            Disposicion.append({griStock->GetText(col, 0), col});
}

// Puts column a in front of the column now at b; b may be MaxCols + 1, which means after the last.
// With five columns, moving 4 to 2 inserts at 2, finds the source pushed to 5, swaps 5 with 2 and
// deletes 5. Moving 2 to 4 leaves the source at 2, and deleting it brings the moved column down to
// position 3, still in front of the old column 4.
void frmStock::MoverColumna(int a, int b)
{
    vaSpread* g = griStock;
    if (a == b || a < 1 || a > g->MaxCols() || b < 1 || b > g->MaxCols() + 1)
        return;
    const int cols = g->MaxCols();
    const double ancho = g->ColWidth(a);
    // An empty column goes in front of the one standing at b and takes the
    // moved column's cells, header and settings included; the emptied one goes.
    g->SetMaxCols(cols + 1);
    // The spare column added just before gives the insertion room, so the last column is not
    // pushed out; the count returns to its old value at the end.
    g->InsertCols(b, 1);
    g->SetText(b, 0, QStringLiteral("**INSERTADA**"));
    const int origen = b < a ? a + 1 : a;
    g->SetColWidth(b, ancho);
    g->SwapColRange(origen, origen, b);
    g->DeleteCols(origen, 1);
    g->SetMaxCols(cols);
}

// ---- reordering the columns by dragging a header

int frmStock::ColumnaEn(int x) const
{
    // Only x matters: the probe is made at half the height of the header, so a pointer that strays
    // above or below it during a drag still finds its column. No column gives 0.
    int hx = 0, hy = 0, ancho = 0, alto = 0, col = -1, fila = -1;
    griStock->GetCellPos(0, 0, &hx, &hy, &ancho, &alto);
    griStock->GetCellFromScreenCoord(&col, &fila, QPoint(x, hy + alto / 2));
    return col >= 1 ? col : 0;
}

int frmStock::UltimaColumna() const
{
    for (int col = griStock->MaxCols(); col >= 1; --col)
        if (griStock->ColWidth(col) > 0 && !griStock->ColHidden(col))
            return col;
    return 0;
}

// The edge the dragged column would be dropped on: the left edge of the
// column under x; right of the middle over no column, the right edge of the
// last column; left of it, the left edge of the first.
int frmStock::BordeDestino(int x) const
{
    int col = ColumnaEn(x);
    const bool alFinal = col == 0 && x > griStock->width() / 2;
    if (col == 0)
        col = alFinal ? UltimaColumna() : 1;
    int cx = 0, cy = 0, ancho = 0, alto = 0;
    if (!griStock->GetCellPos(col, 0, &cx, &cy, &ancho, &alto))
        return 0;
    return alFinal ? cx + ancho : cx;
}

// The mark is centred on the edge: being 5 wide, it starts 2 pixels to its left. It is hidden at
// either edge of the dragged column, where a drop would leave the order as it is.
void frmStock::UbicarMarca(int borde)
{
    int cx = 0, cy = 0, ancho = 0, alto = 0;
    griStock->GetCellPos(panColumnaMovil->property("Tag").toInt(), 0, &cx, &cy, &ancho, &alto);
    panMarcaColumna->move(griStock->x() + borde - panMarcaColumna->width() / 2, panMarcaColumna->y());
    panMarcaColumna->setVisible(borde != cx && borde != cx + ancho);
}

// Scrolls the grid one shown column left (sentido -1) or right (1); going
// left, a column cut at the left edge is first shown whole.
void frmStock::CorrerUnaColumna(int sentido)
{
    const int izquierda = griStock->LeftCol();
    int x = 0, y = 0, ancho = 0, alto = 0;
    if (sentido < 0 && griStock->GetCellPos(izquierda, 0, &x, &y, &ancho, &alto) && x < griStock->viewport()->x())
        return griStock->SetLeftCol(izquierda);
    // Hidden columns are stepped over, since making one the left column would show no movement; at
    // the end of the grid nothing happens.
    for (int col = izquierda + sentido; col >= 1 && col <= griStock->MaxCols(); col += sentido)
        if (!griStock->ColHidden(col))
            return griStock->SetLeftCol(col);
}

// Starts a drag only for button 1 on a column header other than "SEL". On the early returns
// panColumnaMovil stays hidden, and the move and release handlers then ignore the gesture. Once
// started, redraw stays off until griStock_MouseUp() turns it on again.
void frmStock::griStock_MouseDown(int boton, int, int x, int y)
{
    int col = 0, fila = 0;
    if (boton != 1 || !griStock->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || fila != 0 || col < 1)
        return;
    if (griStock->GetText(col, 0).trimmed().compare(QLatin1String("SEL"), Qt::CaseInsensitive) == 0)
        return;
    int cx = 0, cy = 0, ancho = 0, alto = 0;
    griStock->GetCellPos(col, 0, &cx, &cy, &ancho, &alto);
    // A press on a column's edge resizes the column; it does not drag it.
    const QHeaderView* cabecera = griStock->horizontalHeader();
    const int agarre = cabecera->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, cabecera);
    // The left edge counts as a resize grip only when another column lies beyond it, because that
    // neighbour is the one resized. The first shown column can therefore be dragged from its very
    // left.
    if ((griStock->UserResize() & RedimensionUsuario::Columnas)
        && ((x < cx + agarre && ColumnaEn(cx - 1) > 0) || x > cx + ancho - agarre))
        return;
    griStock->SetReDraw(false);
    panColumnaMovil->setText(griStock->GetText(col, 0));
    panColumnaMovil->setProperty("Tag", col);
    panColumnaMovil->setGeometry(griStock->x() + cx, griStock->y() + cy, ancho, int(std::lround(1.2 * alto)));
    // At 96 dpi this is 25 * 96 / 1440 = 1.67, rounded to 2 pixels.
    const int margen = int(std::lround(25.0 * logicalDpiY() / 1440.0));   // 25 twips
    panMarcaColumna->setGeometry(0, griStock->y() + alto + margen, panMarcaColumna->width(),
                                 std::max(0, griStock->height() - alto - margen));
    panMarcaColumna->move(griStock->x() + cx - panMarcaColumna->width() / 2, panMarcaColumna->y());
    panMarcaColumna->show();
    panMarcaColumna->raise();
    panColumnaMovil->show();
    panColumnaMovil->raise();
}

void frmStock::griStock_MouseMove(int, int, int x, int)
{
    if (panColumnaMovil->isHidden())
        return;
    if (x < 0)
        CorrerUnaColumna(-1);
    int borde = BordeDestino(x);
    const int derecha = griStock->viewport()->geometry().right();
    // When the right half of the mark would pass the visible area, the grid scrolls one column.
    // With the right limit at 799, an edge at 797 gives 797 + 5 - 2 = 800 and scrolls. The edge is
    // then computed again, since scrolling moved the columns.
    if (borde + panMarcaColumna->width() - panMarcaColumna->width() / 2 > derecha) {
        CorrerUnaColumna(1);
        borde = BordeDestino(x);
    }
    UbicarMarca(borde);
    if (x > 0 && x < griStock->width())
        panColumnaMovil->move(griStock->x() + x, panColumnaMovil->y());
}

// Outside the columns, a drop in the left half means the first position and one in the right half
// means after the last shown column. A drop on the dragged column itself changes nothing, but
// redraw is restored in either case.
void frmStock::griStock_MouseUp(int, int, int x, int)
{
    if (panColumnaMovil->isHidden())
        return;
    panColumnaMovil->hide();
    panMarcaColumna->hide();
    const int a = panColumnaMovil->property("Tag").toInt();
    int b = ColumnaEn(x);
    if (b == 0)
        b = x < griStock->width() / 2 ? 1 : UltimaColumna() + 1;
    if (b != a) {
        MoverColumna(a, b);
        ReconstruirDisposicion();
    }
    griStock->SetReDraw(true);
}

// A row the user resized gives its height to every row.
void frmStock::griStock_RowHeightChange(int fila, int)
{
    // Keeping the height in AltoFilas lets it survive a reload and be saved on closing.
    AltoFilas = griStock->RowHeight(fila);
    griStock->SetReDraw(false);
    griStock->SetRowHeight(-1, AltoFilas);
    griStock->SetReDraw(true);
}

// Prints by querying again through the report, with the service, date and history choice of the
// screen; column order and widths play no part. Does nothing if ObjetoCrystal is null or not a
// report control.
void frmStock::cmdImp_Click()
{
    auto* reporte = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.data());
    if (!reporte)
        return;
    namespace I = frmStockInterno;
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = Plataforma::CarpetaPrograma() + QStringLiteral("\\Servicios_Stock_Todos_Reporte3.rpt");
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->StoredProcParam[0] = Empresa.left(3);
    reporte->StoredProcParam[1] = Servicio;
    reporte->StoredProcParam[2] = Fecha;
    reporte->StoredProcParam[3] = chkHistoricos->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Each formula is a quoted literal, so a name such as O'Higgins must pass through Valor() to
    // become O''Higgins.
    reporte->Formulas[0] = QStringLiteral("fEmpresa = '") + I::Valor(Empresa) + QStringLiteral(" '");
    reporte->Formulas[1] = QStringLiteral("fDestino = '") + I::Valor(DestinoNombre) + QStringLiteral(" '");
    reporte->Formulas[2] = QStringLiteral("fOrigen = '") + I::Valor(OrigenNombre) + QStringLiteral(" '");
    reporte->Formulas[3] = QStringLiteral("fUsuario = '") + I::Valor(Aplicacion()->Usuario) + u'\'';
    reporte->Formulas[4] = QStringLiteral("fCalidades = '") + I::Valor(txtCalidad->text()) + u'\'';
    // A destination of file set beforehand is respected; any other becomes a window.
    if (reporte->Destination != Plataforma::ControlReporte::crptToFile) {
        reporte->Destination = Plataforma::ControlReporte::crptToWindow;
        reporte->WindowState = 2;
    }
    reporte->SetAction(1);
}

// Every close saves the layout, whichever way it was asked for, and a failed save does not keep
// the window open.
void frmStock::closeEvent(QCloseEvent* evento)
{
    GrabarDisposicion();
    Ventana::closeEvent(evento);
}

ZOLM_VENTANA(frmStock)

#include "moc_frmStock.cpp"
