/*
 * Builds the window and its three grids, fills them from server procedures, and narrows what the
 * user selects to the cells the commands may act on. The opener sets the public properties first,
 * because Form_Load reads them: it fixes the mode, loads meal types, sections and assignments in
 * turn, and formats them last. The loaders read through the same application object, so one result
 * is used up before the next query runs. Mouse releases go through AjustarSeleccion, and
 * BloqueTramos turns the selected block into the range that Asignar and QuitarAsignacion walk.
 */
#include "frmAsignacionViandas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/Formulario.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmAsignacionViandasInterno {

// These counts must match the last fixed column of each enum in the header: VItems is 9, TDestino
// is 5 and RViandaOriginal is 12. The sections grid grows past its 5, so class k sits in column 5
// + k and the first one in TPrimeraCalidad, 6.
constexpr int kColumnasViandas = 9;
constexpr int kColumnasTramos = 5;
constexpr int kColumnasRel = 12;
// A ceiling for the origin and destination columns, where the other visible columns are given a
// minimum.
constexpr double kAnchoTramoMaximo = 22;

// The colour of a meal type: its number, white for none (-1).
QColor ColorVianda(const QString& valor)
{
    // Empty or unreadable text converts to 0, not -1, so it takes the colour ColorDeWindows gives
    // for 0 instead of white.
    const qint64 numero = valor.trimmed().toLongLong();
    return numero == -1 ? QColor(255, 255, 255) : ColorDeWindows(numero);
}

// A width the Part gives, or the header's when that is wider.
void Ancho(vaSpread* g, int col, double ancho) { g->SetColWidth(col, std::max(ancho, g->AnchoTexto(g->GetText(col, 0), g->font()) + 1)); }

} // namespace frmAsignacionViandasInterno
} // namespace

frmAsignacionViandas::frmAsignacionViandas(QWidget* padre) : Ventana(padre, QStringLiteral("Asignacion de Tipos de Vianda"))
{
    // The frames' design names in two pieces: a quoted name that starts with
    // "frm" is taken for a window's class.
    frmEncabezado = Control<QGroupBox>("frm" "Encabezado");
    lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("Empresa"));
    TxtEmpresa = Control<QLineEdit>("TxtEmpresa");
    lblCodigo = Control<QLabel>("lblCodigo", QStringLiteral("Código"));
    txtCodigo = Control<QLineEdit>("txtCodigo");
    lblFecha = Control<QLabel>("lblFecha", QStringLiteral("Fecha"));
    txtFecha = Control<QLineEdit>("txtFecha");
    // These three only show what the opener and the design call supply, so they refuse typing and
    // Tab passes over them.
    for (QLineEdit* t : {TxtEmpresa, txtCodigo, txtFecha}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
    }
    TxtEmpresa->setMinimumWidth(200);
    txtCodigo->setMaximumWidth(70);
    txtFecha->setMaximumWidth(130);
    fmeTiposViandas = Control<QGroupBox>("fmeTiposViandas", QStringLiteral("Tipos de Viandas"));
    grdViandas = Control<vaSpread>("grdViandas");
    FrmTramos = Control<QGroupBox>("Frm" "Tramos");
    grdTramos = Control<vaSpread>("grdTramos");
    FrmTiposVinculados = Control<QGroupBox>("Frm" "TiposVinculados", QStringLiteral("Tipos Viandas Vinculados"));
    grdRel = Control<vaSpread>("grdRel");
    FrmOperaciones = Control<QGroupBox>("Frm" "Operaciones");
    cmdAsignar = Control<QPushButton>("cmdAsignar", QStringLiteral("A&signar"));
    cmdQuitarAsignacion = Control<QPushButton>("cmdQuitarAsignacion", QStringLiteral("&Desasignar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdAceptar->setToolTip(QStringLiteral("Aplicar Cambios"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdCancelar->setToolTip(QStringLiteral("Cancelar"));
    for (vaSpread* g : {grdViandas, grdTramos, grdRel})
        g->SetOperationMode(ModoOperacion::Normal);
    grdViandas->setMinimumSize(420, 200);
    // A meal's colour cell is its colour: the selection frames it.
    grdViandas->SetColoresAlSeleccionar(true);
    grdTramos->setMinimumSize(520, 200);
    grdRel->setMinimumSize(720, 170);
    // Qt reports mouse moves with no button pressed only while tracking is on. Without it
    // AyudaTramos would run only during a drag, and the tooltip would not follow the pointer.
    grdTramos->setMouseTracking(true);
    grdTramos->viewport()->setMouseTracking(true);

    namespace F = Formulario;
    F::Poner(frmEncabezado, F::Fila({lblEmpresa, TxtEmpresa, F::Espacio(16), lblCodigo, txtCodigo, F::Espacio(16), lblFecha,
                                     txtFecha, F::Estirar()}));
    F::Poner(fmeTiposViandas, F::Columna({F::Control(grdViandas).Estira(1)}));
    F::Poner(FrmTramos, F::Columna({F::Control(grdTramos).Estira(1)}));
    F::Poner(FrmTiposVinculados, F::Columna({F::Control(grdRel).Estira(1)}));
    F::Poner(FrmOperaciones, F::Columna({cmdAsignar, cmdQuitarAsignacion, F::Estirar()}));
    F::Poner(this, F::Columna({frmEncabezado,
                               F::Fila({F::Control(fmeTiposViandas).Estira(2), F::Control(FrmTramos).Estira(3)}).Estira(3),
                               F::Fila({F::Control(FrmTiposVinculados).Estira(1), FrmOperaciones}).Estira(2),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(1240, 700);

    connect(cmdAsignar, &QPushButton::clicked, this, &frmAsignacionViandas::Asignar);
    connect(cmdQuitarAsignacion, &QPushButton::clicked, this, &frmAsignacionViandas::QuitarAsignacion);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAsignacionViandas::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The meal types are read only; Escape still leaves the window.
    connect(grdViandas, &vaSpread::KeyPress, this, [](int* codigo) {
        if (*codigo != 27)
            *codigo = 0;
    });
    connect(grdViandas, &vaSpread::ButtonClicked, this, [this](int col, int fila, int) { VerItems(col, fila); });
    // Each grid passes its last fixed column, so after a release the selection starts at the
    // earliest one column later: VColor, the first class column or RLugar.
    connect(grdViandas, &vaSpread::MouseUp, this, [this] { AjustarSeleccion(grdViandas, VDescripcion); });
    connect(grdTramos, &vaSpread::MouseUp, this, [this] { AjustarSeleccion(grdTramos, TDestino); });
    connect(grdRel, &vaSpread::MouseUp, this, [this] { AjustarSeleccion(grdRel, RVianda); });
    connect(grdTramos, &vaSpread::MouseMove, this, [this](int, int, int x, int y) { AyudaTramos(x, y); });
    connect(grdRel, &vaSpread::Change, this, [this](int col, int fila) {
        if (col != RLugar || fila < 1 || grdRel->GetText(RMarca, fila) == QLatin1String("I"))
            return;
        grdRel->SetText(RMarca, fila, QStringLiteral("U"));
    });
    // The meals given to the sections and their places; the lists above choose them.
    NoSonCambios({this});
    VigilarCambios({grdRel});
}

// The grids may still signal while the window goes.
frmAsignacionViandas::~frmAsignacionViandas()
{
    // The child widgets are destroyed later, by the QWidget base, when this class's own members
    // are already gone. The lambdas connected above use those members, so the connections of each
    // child to this window are cut first.
    for (QObject* hijo : findChildren<QObject*>())
        disconnect(hijo, nullptr, this, nullptr);
}

bool frmAsignacionViandas::Design() { return Cargar(); }

// The steps depend on their order. The design call and the loaders need the mode, the heading
// texts must be in place before Formatear measures them, and Formatear needs the loaded rows for
// its widths, colours and locks. The result is true even when a query finds nothing, which leaves
// that grid empty.
bool frmAsignacionViandas::Form_Load()
{
    namespace I = frmAsignacionViandasInterno;
    // Copied once, so that the queries, titles and captions below all follow the same mode.
    m_porModelo = ViandasPorModelo;
    CargarDiseno();
    CambiosGuardados();
    grdViandas->SetMaxCols(I::kColumnasViandas);
    grdTramos->SetMaxCols(I::kColumnasTramos);
    grdRel->SetMaxCols(I::kColumnasRel);
    const QList<std::pair<int, const char*>> viandas = {
        {VId, "id"}, {VCodigo, "Código"}, {VDescripcion, "Descripción"}, {VColor, "Color"}, {VCodEmp, "CodEmp"},
        {VAltaFecha, "Alta Fecha"}, {VAltaUsuario, "Alta Usuario"}, {VAnulado, ""}, {VItems, "Items"}};
    // Row 0 holds the headings. The literals contain accented letters, hence fromUtf8.
    for (const auto& [col, texto] : viandas)
        grdViandas->SetText(col, 0, QString::fromUtf8(texto));
    const QList<std::pair<int, const char*>> tramos = {
        {TEmpresa, "Empresa"}, {TOrden, "Orden"}, {TOrden2, "Orden 2"}, {TOrigen, "ORIGEN"}, {TDestino, "DESTINO"}};
    for (const auto& [col, texto] : tramos)
        grdTramos->SetText(col, 0, QString::fromUtf8(texto));
    const QList<std::pair<int, const char*>> rel = {
        {RId, "Id"}, {REntidad, m_porModelo ? "Modelo Id" : "Servicio Id"}, {ROrden, "Orden"}, {ROrigen, "Origen"},
        {RDestino, "Destino"}, {RCalidad, "Calidad"}, {RViandaId, "Vianda Tipo Id"}, {RVianda, "Tipo de Vianda"},
        {RLugar, "Lugar de Entrega"}, {RMarca, ""}, {RLugarOriginal, "Agencia Original"}, {RViandaOriginal, "Vianda Original"}};
    for (const auto& [col, texto] : rel)
        grdRel->SetText(col, 0, QString::fromUtf8(texto));

    FrmTramos->setTitle(m_porModelo ? QStringLiteral("Tramos del Modelo") : QStringLiteral("Tramos del Servicio"));
    frmEncabezado->setTitle(m_porModelo ? QString() : QStringLiteral("Servicio"));
    lblFecha->setText(m_porModelo ? QStringLiteral("Hora") : QStringLiteral("Fecha"));
    txtCodigo->setText(CodigoOper);
    txtFecha->setText(Fecha);

    CargarViandas();
    CargarTramos();
    CargarAsignaciones();
    Formatear();
    return true;
}

// One call returns several results that must be taken in order: the first goes to the window's
// controls, the next carries the company's name. Without a second result the function ends and
// TxtEmpresa keeps its text.
void frmAsignacionViandas::CargarDiseno()
{
    ClsAplicacion* app = Aplicacion();
    const Llamada diseno = Llamada(m_porModelo ? QStringLiteral("frmModelosAsignacionViandas_Design")
                                               : QStringLiteral("frmServiciosAsignacionViandas_Design"))
                               .Texto(Empresa)
                               .Texto(app->Legajo);
    app->CargarControlesMR(this, diseno, false);
    if (!app->HayMasResultados())
        return;
    if (app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        TxtEmpresa->setText(app->Campo(QStringLiteral("Empresa")));
    if (app->HayMasResultados())
        app->ConsultarSQLMR(true, Sentencia::Pendiente(), false);
}

void frmAsignacionViandas::CargarViandas()
{
    ClsAplicacion* app = Aplicacion();
    vaSpread* g = grdViandas;
    // Cleared before the query, so that a failed one leaves an empty grid and not the previous
    // list.
    g->SetMaxRows(0);
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Viandas_Tipos_Grilla")).Texto(Empresa).Texto(QStringLiteral("0")))) {
        Plataforma::MsgBox(QStringLiteral("No se encontraron Tipos de Viandas activas"), vb::vbInformation, windowTitle());
        return;
    }
    // The field names differ from the headings, so each column is paired with its own field:
    // VAnulado takes CB_Anulado and VItems takes Consulta.
    const QList<std::pair<int, const char*>> columnas = {
        {VId, "id"}, {VCodigo, "Codigo"}, {VDescripcion, "Descripcion"}, {VColor, "Color"}, {VCodEmp, "CodEmp"},
        {VAltaFecha, "AltaFecha"}, {VAltaUsuario, "AltaUsuario"}, {VAnulado, "CB_Anulado"}, {VItems, "Consulta"}};
    g->SetReDraw(false);
    g->SetMaxRows(app->cantidad());
    app->MoveFirst();
    for (int fila = 1; fila <= app->cantidad(); ++fila, app->MoveNext())
        for (const auto& [col, nombre] : columnas)
            g->SetText(col, fila, app->Campo(QLatin1String(nombre)));
    // The whole column becomes buttons once the rows exist; a press arrives as ButtonClicked and
    // opens the items through VerItems.
    g->Celdas(VItems, 1, VItems, g->MaxRows()).SetCellType(TipoCelda::Boton).SetTypeButtonText(QStringLiteral("Ver Items"));
    g->SetReDraw(true);
}

void frmAsignacionViandas::CargarTramos()
{
    namespace I = frmAsignacionViandasInterno;
    ClsAplicacion* app = Aplicacion();
    vaSpread* g = grdTramos;
    g->SetMaxRows(0);
    // Back to the fixed columns first, so that class columns of an earlier load do not outlive it
    // when the query finds nothing.
    g->SetMaxCols(I::kColumnasTramos);
    const Llamada consulta =
        m_porModelo ? Llamada(QStringLiteral("Modelos_Tramos_Calidades_Viandas_Consultar")).Entero(ModeloId).Texto(Empresa).Texto(PlanoCodigo)
                    : Llamada(QStringLiteral("Servicios_Tramos_Calidades_Viandas_Consultar")).Entero(ServicioID).Texto(Empresa);
    if (!app->ConsultarSQL(consulta)) {
        Plataforma::MsgBox(QStringLiteral("No se encontraron Tramos con Calidades."), vb::vbInformation, windowTitle());
        return;
    }
    // The record current after the query tells how many class columns to add. Missing, unreadable
    // or negative text gives 0, and then each record becomes a row of its own with the fixed
    // columns only.
    const int calidades = std::max(0, app->Campo(QStringLiteral("Calidades")).trimmed().toInt());
    g->SetReDraw(false);
    g->SetMaxCols(I::kColumnasTramos + calidades);
    app->MoveFirst();
    // A section is the run of records of one origin and destination, one per
    // class in the map's order: the k-th fills the k-th class column.
    const int registros = app->cantidad();
    // Counts the records used, not the rows. With 2 classes and records A-B, A-B, B-C, the first
    // row takes records 1 and 2 in columns 6 and 7. The second takes record 3 in column 6, and its
    // column 7 keeps the white set beforehand.
    int registro = 1;
    while (registro <= registros) {
        const QString origen = app->Campo(QStringLiteral("ORIGEN")).trimmed();
        const QString destino = app->Campo(QStringLiteral("DESTINO")).trimmed();
        const int fila = g->MaxRows() + 1;
        g->SetMaxRows(fila);
        g->SetText(TEmpresa, fila, app->Campo(QStringLiteral("HD_Empresa")));
        g->SetText(TOrden, fila, app->Campo(QStringLiteral("HD_Orden")));
        g->SetText(TOrden2, fila, app->Campo(QStringLiteral("HD_Orden2")));
        g->SetText(TOrigen, fila, origen);
        g->SetText(TDestino, fila, destino);
        // A class the server sent no record for shows as one without a meal.
        if (calidades > 0)
            g->Celdas(TPrimeraCalidad, fila, I::kColumnasTramos + calidades, fila)
                .SetBackColor(I::ColorVianda(QStringLiteral("-1")))
                .SetForeColor(I::ColorVianda(QStringLiteral("-1")));
        for (int k = 1;; ++k) {
            if (k <= calidades) {
                const int col = I::kColumnasTramos + k;
                // The heading is written again for each record, so the last row to reach a column
                // names it. Asignar and QuitarAsignacion read the class back from here to find its
                // row in grdRel, so the text must match the class stored there.
                g->SetText(col, 0, app->Campo(QStringLiteral("Calidad")).trimmed());
                g->SetText(col, fila, app->Campo(QStringLiteral("ViandaDescripcion")));
                const QColor color = I::ColorVianda(app->Campo(QStringLiteral("ViandaColor")));
                // Text and background share the colour, so the cell looks like a plain swatch
                // while AyudaTramos can still read its text.
                g->Celda(col, fila).SetBackColor(color).SetForeColor(color);
            }
            ++registro;
            // Tested before MoveNext, so the cursor is not pushed past the last record; the outer
            // loop ends on the same count.
            if (registro > registros)
                break;
            app->MoveNext();
            // The cursor already stands on the next record here. A new origin or destination, or a
            // full set of classes, closes the row, and the outer loop starts another from that
            // record without moving again.
            if (k >= calidades || app->Campo(QStringLiteral("ORIGEN")).trimmed() != origen
                || app->Campo(QStringLiteral("DESTINO")).trimmed() != destino)
                break;
        }
    }
    g->SetReDraw(true);
    AjustarSeleccion(g, TDestino);
}

// Loads the stored assignments, then the agencies offered as delivery places. RMarca is left
// blank, which means nothing to send. The meal type id is written to two columns, so
// RViandaOriginal still holds the stored one after Asignar replaces RViandaId.
void frmAsignacionViandas::CargarAsignaciones()
{
    ClsAplicacion* app = Aplicacion();
    vaSpread* g = grdRel;
    g->SetMaxRows(0);
    const Llamada grilla = m_porModelo
                               ? Llamada(QStringLiteral("Modelos_Tramos_Calidades_Viandas_Grilla")).Entero(ModeloId)
                               : Llamada(QStringLiteral("Servicios_Tramos_Calidades_Viandas_Grilla")).Entero(ServicioID);
    if (app->ConsultarSQL(grilla)) {
        const QList<std::pair<int, const char*>> columnas = {
            {RId, "Id"}, {REntidad, m_porModelo ? "Modelo" : "Servicio"}, {ROrden, "Orden"}, {ROrigen, "Origen"},
            {RDestino, "Destino"}, {RCalidad, "Calidad"}, {RViandaId, "ViandaTipoId"}, {RVianda, "ViandaDescripcion"},
            {RLugar, "Agencia"}, {RViandaOriginal, "ViandaTipoId"}};
        g->SetReDraw(false);
        g->SetMaxRows(app->cantidad());
        app->MoveFirst();
        for (int fila = 1; fila <= app->cantidad(); ++fila, app->MoveNext()) {
            for (const auto& [col, nombre] : columnas)
                g->SetText(col, fila, app->Campo(QLatin1String(nombre)));
            // Only the code is kept as the original place. It is taken from the cell just filled,
            // so this must come after the columns of the row.
            g->SetText(RLugarOriginal, fila, CodigoLugar(g->GetText(RLugar, fila)));
        }
        g->SetReDraw(true);
    }
    // Each agency is preceded by a tab: 12 Centro and 15 Norte give a text that starts with a tab
    // and has another between the two. If the query finds none, the list stays empty. It is a
    // member because the rows Asignar adds need it too.
    m_listaLugares.clear();
    if (app->ConsultarSQL(Llamada(QStringLiteral("Agencias_Empresas_Cb5"))
                              .Texto(Empresa)
                              .Texto(QString())
                              .Texto(QStringLiteral("0"))
                              .Texto(QString())
                              .Texto(app->Empresa)
                              .Texto(app->Legajo))) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            m_listaLugares += QLatin1Char('\t') + app->Campo(QStringLiteral("Codigo")).trimmed() + QLatin1Char(' ')
                              + app->Campo(QStringLiteral("Descripcion")).trimmed();
    }
    // Runs once the list is complete, since each cell is handed the list as it stands at that
    // moment.
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        ConfigurarCeldaLugar(fila);
}

// The place is the editable part of an assignment: columns 1 to RVianda are locked by Formatear
// for loaded rows and by Asignar for added ones, and this cell is unlocked explicitly.
void frmAsignacionViandas::ConfigurarCeldaLugar(int fila)
{
    grdRel->Celda(RLugar, fila).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(m_listaLugares).SetLock(false);
}

// Expects the three grids loaded. The locks and the fixed columns' background are applied only
// when a grid has rows, because a range from row 1 to row 0 is no block.
void frmAsignacionViandas::Formatear()
{
    namespace I = frmAsignacionViandasInterno;
    vaSpread* v = grdViandas;
    for (int fila = 1; fila <= v->MaxRows(); ++fila) {
        // One colour for text and background hides the number, which stays in the cell for Asignar
        // to read.
        const QColor color = ColorDeWindows(v->GetText(VColor, fila));
        v->Celda(VColor, fila).SetBackColor(color).SetForeColor(color);
    }
    for (int col : {VId, VCodEmp, VAltaFecha, VAltaUsuario, VAnulado})
        v->SetColHidden(col, true);
    I::Ancho(v, VCodigo, std::max(5.0, v->MaxTextColWidth(VCodigo)));
    I::Ancho(v, VDescripcion, std::max(20.0, v->MaxTextColWidth(VDescripcion)));
    I::Ancho(v, VColor, 10);
    I::Ancho(v, VItems, 10);
    // The lock stops at VColor, so the buttons in VItems still answer.
    if (v->MaxRows() > 0)
        v->Celdas(1, 1, VColor, v->MaxRows()).SetLock(true);

    vaSpread* t = grdTramos;
    for (int col : {TEmpresa, TOrden, TOrden2})
        t->SetColHidden(col, true);
    const QColor boton = palette().color(QPalette::Button);
    for (int col : {TOrigen, TDestino}) {
        // A text 30 wide gets 22 and one 14 wide gets 14, so long stop names do not crowd out the
        // class columns.
        t->SetColWidth(col, std::min(I::kAnchoTramoMaximo, t->MaxTextColWidth(col)));
        if (t->MaxRows() > 0)
            t->Celdas(col, 1, col, t->MaxRows()).SetBackColor(boton);
    }
    // The number of classes changes with each load, so the loop runs to MaxCols. 3 is the least
    // width; Ancho widens a column whose class name needs more.
    for (int col = TPrimeraCalidad; col <= t->MaxCols(); ++col)
        I::Ancho(t, col, 3);
    if (t->MaxRows() > 0)
        t->Celdas(1, 1, TDestino, t->MaxRows()).SetLock(true);
    // Keeps origin and destination in view while the class columns scroll sideways.
    t->SetColsFrozen(TDestino);

    vaSpread* r = grdRel;
    for (int col : {RId, REntidad, ROrden, RViandaId, RMarca, RLugarOriginal, RViandaOriginal})
        r->SetColHidden(col, true);
    I::Ancho(r, ROrigen, 6);
    I::Ancho(r, RDestino, 7);
    I::Ancho(r, RCalidad, 7);
    I::Ancho(r, RVianda, std::max(15.0, r->MaxTextColWidth(RVianda)));
    I::Ancho(r, RLugar, std::max(15.0, r->MaxTextColWidth(RLugar) + 2));
    if (r->MaxRows() > 0)
        r->Celdas(1, 1, RVianda, r->MaxRows()).SetLock(true);
}

// In the sections grid fijas is 5: a block over columns 2 to 7 with no rows given becomes columns
// 6 to 7, rows 1 to MaxRows. Both ends are raised, so a block wholly inside the fixed columns
// moves onto the first one after them. Nothing is cut at the right or bottom edge here; for the
// sections BloqueTramos does that.
void frmAsignacionViandas::AjustarSeleccion(vaSpread* grilla, int fijas)
{
    int col = grilla->SelBlockCol(), col2 = grilla->SelBlockCol2();
    int fila = grilla->SelBlockRow(), fila2 = grilla->SelBlockRow2();
    col = std::max(col, fijas + 1);
    col2 = std::max(col2, fijas + 1);
    if (fila <= 0)
        fila = 1;
    if (fila2 <= 0)
        fila2 = grilla->MaxRows();
    grilla->SetSelection(col, fila, col2, fila2);
}

// The corners may come in either order, so they are sorted first and then clipped to class columns
// and existing rows. In a grid of 8 columns and 5 rows, corners at column 7, row 4 and column 3,
// row 2 give columns 6 to 7, rows 2 to 4. A block over columns 4 to 5 gives 6 to 5, which Vacio
// reports as empty.
frmAsignacionViandas::Bloque frmAsignacionViandas::BloqueTramos() const
{
    const vaSpread* g = grdTramos;
    // A default block runs from 0 to -1, so it is already empty and a loop over it does nothing.
    Bloque b;
    if (g->MaxRows() < 1 || g->MaxCols() < TPrimeraCalidad)
        return b;
    // A block made with the keyboard may take the fixed columns: only classes count.
    b.col = std::max<int>(std::min(g->SelBlockCol(), g->SelBlockCol2()), TPrimeraCalidad);
    b.col2 = std::min(std::max(g->SelBlockCol(), g->SelBlockCol2()), g->MaxCols());
    b.fila = std::max(std::min(g->SelBlockRow(), g->SelBlockRow2()), 1);
    b.fila2 = std::min(std::max(g->SelBlockRow(), g->SelBlockRow2()), g->MaxRows());
    return b;
}

// The class cells paint their text in the background colour, so the tooltip is what makes the
// meal's name legible. The heading row and the space outside the rows clear it, so no name lingers
// there.
void frmAsignacionViandas::AyudaTramos(int x, int y)
{
    vaSpread* g = grdTramos;
    int col = -1, fila = -1;
    if (!g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || fila <= 0 || fila > g->MaxRows()) {
        g->setToolTip(QString());
        return;
    }
    if (col < TPrimeraCalidad)
        return;
    const QString texto = g->GetText(col, fila).trimmed();
    g->setToolTip(texto.isEmpty() ? QStringLiteral("Tramo sin Vianda") : texto);
}

ZOLM_VENTANA(frmAsignacionViandas)

#include "moc_frmAsignacionViandas.cpp"
