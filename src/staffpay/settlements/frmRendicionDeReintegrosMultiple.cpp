/*
 * Settles a voucher with several items at once and, in the same step, assigns buses to the
 * services it covers. Form_Load reads header, services and settings from one call's result sets
 * and starts the item grid with a cash row. Grid events keep each row's cell rules and the total
 * in step with what is typed, while BuscarInterno and Aplicar write a chosen bus into the service
 * grid. Nothing reaches the database until Aceptar, which validates both grids, sends them as one
 * batch tied together by Conexion, and then may print the result.
 */
#include "frmRendicionDeReintegrosMultiple.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "staffpay/road_authorities/EleccionInterno.h"
#include "ui/NEEDED1.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmRendicionDeReintegrosMultipleInterno {

// These codes are stored in the grid and sent to the database as they stand. Several methods below
// compare against the same text as literals, so a changed code must change there too.
const QString kEfectivo = QStringLiteral("EFEC");
const QString kComprobante = QStringLiteral("COMP");
const QString kSinInterno = QStringLiteral("Debe seleccionar un Interno Valido");
const QString kEfectivoExcedido =
    QStringLiteral("El importe rendido en Efectivo no puede superar el monto pendiente de rendición");

void Aviso(const QString& texto)
{
    Plataforma::MsgBox(texto, vb::vbExclamation);
}

// The bus number and company of a bus as the lookup describes it:
// "number company ..." or, in the older form, "number - ... company)".
bool LeerInterno(const QString& descripcion, QString* numero, QString* empresa)
{
    // The company must be exactly three letters or digits: "152 ABC Largo" gives 152 and ABC, but
    // "152 ABCD" doesn't match, because the word boundary fails after the third character.
    static const QRegularExpression nueva(QStringLiteral("^\\s*(\\d+)\\s+([A-Za-z0-9]{3})\\b"));
    const QRegularExpressionMatch m = nueva.match(descripcion);
    if (m.hasMatch()) {
        *numero = m.captured(1);
        *empresa = m.captured(2);
        return true;
    }
    // In the older form the company is the three characters before the last one. "152 - Coche
    // (ABC)" has 17 characters, so position 13 starts ABC, and the text left of the first dash
    // gives 152. Without a dash, or with fewer than four characters, both outputs stay untouched.
    const qsizetype guion = descripcion.indexOf(u'-');
    if (guion < 0 || descripcion.size() < 4)
        return false;
    *numero = descripcion.left(guion).trimmed();
    *empresa = descripcion.mid(descripcion.size() - 4, 3);
    return !numero->isEmpty();
}

} // namespace frmRendicionDeReintegrosMultipleInterno
} // namespace

frmRendicionDeReintegrosMultiple::frmRendicionDeReintegrosMultiple(QWidget* padre)
    : Ventana(padre, QStringLiteral("Rendición de Reintegros"))
{
    Opciones.Escape = TeclaEscape::Cancela;
    auto* fraReintegro = Control<QGroupBox>("fraReintegro");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblReintegro = Control<QLabel>("lblReintegro");
    lblAsignado = Control<QLabel>("lblAsignado");
    lblUsuarioAlta = Control<QLabel>("lblUsuarioAlta");
    lblFechaAlta = Control<QLabel>("lblFechaAlta");
    auto* fraServicios = Control<QGroupBox>("fraServicios", QStringLiteral("Servicios"));
    grdServicios = Control<vaSpread>("grdServicios");
    // The service grid starts without rows or columns; Form_Load fills it from a result set and
    // then finds the columns by their headings.
    grdServicios->SetMaxRows(0);
    grdServicios->SetMaxCols(0);
    fpInterno = Control<fpText>("fpInterno");
    lblInterno = Control<QLabel>("lblInterno");
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    auto* fraItems = Control<QGroupBox>("fraItems", QStringLiteral("Items"));
    grdRendiciones = Control<vaSpread>("grdRendiciones");
    cmdAgregarItem = Control<QPushButton>("cmdAgregarItem", QStringLiteral("A&gregar Item"));
    cmdQuitarItem = Control<QPushButton>("cmdQuitarItem", QStringLiteral("&Quitar Item"));
    fpFecha = Control<fpDateTime>("fpFecha");
    fpARendir = Control<fpCurrency>("fpARendir");
    fpTotal = Control<fpCurrency>("fpTotal");
    fpARendir->setReadOnly(true);
    fpTotal->setReadOnly(true);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    vaSpread* g = grdRendiciones;
    g->SetMaxCols(4);
    g->SetMaxRows(0);
    g->SetText(ColTipo, 0, QStringLiteral("Tipo"));
    g->SetText(ColComprobante, 0, QStringLiteral("Tipo Comprobante"));
    g->SetText(ColImporte, 0, QStringLiteral("Importe"));
    g->SetText(ColComentario, 0, QStringLiteral("Comentario"));
    g->SetColWidth(ColTipo, 8);
    g->SetColWidth(ColComprobante, 33);
    g->SetColWidth(ColImporte, 12);
    g->SetColWidth(ColComentario, 30);

    namespace F = Formulario;
    F::Poner(fraReintegro, F::Campos({{"Empresa", lblEmpresa, "Reintegro Nro.", lblReintegro},
                                      {"Asignado a", F::Control(lblAsignado).Ocupa(3)},
                                      {"Usuario Alta", lblUsuarioAlta, "Fecha Alta", lblFechaAlta}}));
    F::Poner(fraServicios, F::Columna({F::Control(grdServicios).Estira(1),
                                       F::Fila({"Interno", fpInterno, F::Control(lblInterno).Estira(1), cmdAplicar})}));
    F::Poner(fraItems, F::Columna({F::Control(grdRendiciones).Estira(1),
                                   F::Fila({cmdAgregarItem, cmdQuitarItem, F::Estirar(), "Fecha:", fpFecha, "A Rendir", fpARendir,
                                            "Total", fpTotal})}));
    F::Poner(this, F::Columna({fraReintegro, F::Control(fraServicios).Estira(1), F::Control(fraItems).Estira(1),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(900, 640);

    connect(fpInterno, &QLineEdit::returnPressed, this, &frmRendicionDeReintegrosMultiple::BuscarInterno);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmRendicionDeReintegrosMultiple::Aplicar);
    connect(cmdAgregarItem, &QPushButton::clicked, this, &frmRendicionDeReintegrosMultiple::AgregarItem);
    connect(cmdQuitarItem, &QPushButton::clicked, this, &frmRendicionDeReintegrosMultiple::QuitarItem);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmRendicionDeReintegrosMultiple::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // Changing a type reapplies the rules of that row, and changing an amount refreshes the total.
    // ReglaFila itself writes to the receipt column, which this handler ignores, so that write
    // can't set off another round.
    connect(g, &vaSpread::Change, this, [this](int col, int fila) {
        if (col == ColTipo)
            ReglaFila(fila);
        else if (col == ColImporte)
            RecalcularTotal();
    });
    connect(g, &vaSpread::LeaveCell, this, [this](int col, int fila, int, int, bool* cancelar) { SalirCelda(col, fila, cancelar); });
    // Enter is taken over by EnterEnItems, and the key is zeroed to mark it as already handled.
    connect(g, &vaSpread::KeyDown, this, [this](int* tecla, int) {
        if (*tecla == Qt::Key_Return || *tecla == Qt::Key_Enter) {
            EnterEnItems();
            *tecla = 0;
        }
    });
    // The items, their day and the buses applied are lost by leaving; the bus
    // looked for and the service picked only choose what is applied.
    VigilarCambios({grdRendiciones, fpFecha});
    NoSonCambios({fpInterno, grdServicios});
}

bool frmRendicionDeReintegrosMultiple::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmRendicionDeReintegrosMultiple_Design")).Texto(Empresa).Texto(Reintegro);
    // The result sets are read strictly in the order the procedure returns them: header, services,
    // Conexion, ImprimeRendicion. Adding or moving one in the procedure means changing this
    // sequence as well.
    if (app.ConsultarSQLMR(false, diseno, false)) {
        m_empresaLegajo = app.Campo(QStringLiteral("EmpresaLegajo")).trimmed();
        m_legajo = app.Campo(QStringLiteral("Legajo")).trimmed();
        m_reintegroId = app.Campo(QStringLiteral("ReintegroId")).trimmed();
        lblAsignado->setText(m_empresaLegajo + u' ' + m_legajo + QStringLiteral(" - ") + app.Campo(QStringLiteral("Nombre")));
        lblUsuarioAlta->setText(app.Campo(QStringLiteral("AltaUsuario")));
        lblFechaAlta->setText(app.Campo(QStringLiteral("AltaFecha")));
    }
    lblEmpresa->setText(Empresa);
    lblReintegro->setText(Reintegro);
    if (app.HayMasResultados())
        app.CargarSQLMR(grdServicios, false, true, Sentencia::Pendiente(), false);
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        Conexion = app.Campo(QStringLiteral("Conexion")).trimmed();
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        ImprimeRendicion = app.Campo(QStringLiteral("ImprimeRendicion")).trimmed() == QLatin1String("1");
    // HayMasResultados itself moves on to the next result set, so the empty body is enough to use
    // up the rest. This has to finish before PrepararComboFila below, which can start a new query.
    while (app.HayMasResultados())
        ;
    vaSpread* s = grdServicios;
    // Columns are located by heading text, not by position, so the headings the procedure returns
    // must match these strings. The formatting below is skipped for an index that isn't above
    // zero.
    const auto col = [s](const char* h) { return GrillaVales::Columna(s, h); };
    c.Serv = col("Serv.");
    c.Interno = col("Interno");
    c.EmpresaInt = col("EmpresaInt");
    c.UnidadNro = col("UnidadNro");
    c.CambioInt = col("CambioInt");
    c.EmpresaCha = col("EmpresaCha");
    c.ServicioId = col("ServicioId");
    c.Hora = col("Hora");
    // One service is selected at a time; Aplicar works on the first selected row.
    s->SetOperationMode(ModoOperacion::SeleccionSimple);
    if (c.Interno > 0)
        s->SetColWidth(c.Interno, std::max(s->ColWidth(c.Interno), 15.0));
    if (s->MaxRows() > 0) {
        for (int k : {c.Serv, c.Interno})
            if (k > 0)
                s->Celdas(k, 1, k, s->MaxRows()).SetFontBold(true).SetBackColor(QColor(227, 227, 227));
        if (c.Hora > 0)
            s->Celdas(c.Hora, 1, c.Hora, s->MaxRows()).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
    }
    FuncionesVarias::ConfigurarFecha(fpFecha);
    fpFecha->SetFecha(RelojSistema::Hoy());
    fpARendir->SetDiezmilesimos(Pendiente.Diezmilesimos());
    fpTotal->SetDiezmilesimos(0);
    vaSpread* g = grdRendiciones;
    g->SetMaxRows(1);
    g->Celdas(1, 0, 4, 0).SetFontBold(true);
    // The type must be written before PrepararComboFila, since ReglaFila reads it to decide the
    // lock and the maximum. The starting amount of 0 has to be replaced, because ValidarItems
    // refuses zero amounts.
    g->SetText(ColTipo, 1, QStringLiteral("EFEC"));
    g->SetText(ColImporte, 1, QStringLiteral("0"));
    PrepararComboFila(1);
    return true;
}

// Loads the receipt kinds once and keeps them for later rows. If the query fails or returns
// nothing the list stays empty, so the next call tries again. Entries are built as "code
// description", and Item later cuts the code back out of that text, so the code must stay in
// front.
void frmRendicionDeReintegrosMultiple::CargarComprobantes()
{
    if (!m_comprobantes.isEmpty())
        return;
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQL(Llamada(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_CB")).Texto(Empresa)))
        return;
    for (int i = 0; i < app.cantidad(); ++i, app.MoveNext())
        m_comprobantes << app.Campo(QStringLiteral("Codigo")).trimmed() + u' ' + app.Campo(QStringLiteral("Descripcion")).trimmed();
}

// Gives a row its list of receipt kinds and then its type-dependent rules. Without a list the
// receipt cell keeps its current cell type, but the rules are still applied. Row numbers outside
// the grid, header included, are ignored.
void frmRendicionDeReintegrosMultiple::PrepararComboFila(int fila)
{
    if (fila < 1 || fila > grdRendiciones->MaxRows())
        return;
    CargarComprobantes();
    if (!m_comprobantes.isEmpty())
        grdRendiciones->Celda(ColComprobante, fila).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(m_comprobantes.join(u'\t'));
    ReglaFila(fila);
}

// Brings a row's cells into line with its type, and can be repeated freely since it works from the
// current text. A type other than COMP, blank included, clears and locks the receipt cell, so no
// receipt kind lingers when a row changes to cash.
void frmRendicionDeReintegrosMultiple::ReglaFila(int fila)
{
    namespace I = frmRendicionDeReintegrosMultipleInterno;
    vaSpread* g = grdRendiciones;
    if (fila < 1 || fila > g->MaxRows())
        return;
    g->Celda(ColTipo, fila).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(I::kEfectivo + u'\t' + I::kComprobante).SetFontBold(true);
    g->Celda(ColComentario, fila).SetTypeMaxEditLen(30).SetFontBold(true);
    const bool comprobante = g->GetText(ColTipo, fila).trimmed() == I::kComprobante;
    if (!comprobante)
        g->SetText(ColComprobante, fila, QString());
    g->Celda(ColComprobante, fila).SetLock(!comprobante).SetFontBold(true);
    // The amount cell enforces the limit while typing. With 500.00 pending, a cash row accepts up
    // to 500.00 and a receipt row up to 99999.99; going over with receipts is left to the
    // confirmation in Aceptar. Dividing by Escala turns the stored units into a currency value.
    const double maximo = comprobante ? 99999.99 : double(Pendiente.Diezmilesimos()) / Importe::Escala;
    g->Celda(ColImporte, fila)
        .SetCellType(TipoCelda::Moneda)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(maximo)
        .SetForeColor(QColor(0, 0, 255))
        .SetFontBold(true);
}

// Adds up the amount column for all rows, whatever their type, unlike SumaEfectivo.
Importe frmRendicionDeReintegrosMultiple::Total() const
{
    return GrillaVales::Suma(grdRendiciones, ColImporte);
}

void frmRendicionDeReintegrosMultiple::RecalcularTotal()
{
    fpTotal->SetDiezmilesimos(Total().Diezmilesimos());
}

// Adds the cash rows alone, because the pending amount is a hard limit for cash but not for
// receipts.
Importe frmRendicionDeReintegrosMultiple::SumaEfectivo() const
{
    Importe suma;
    for (int f = 1; f <= grdRendiciones->MaxRows(); ++f)
        if (grdRendiciones->GetText(ColTipo, f).trimmed() == QLatin1String("EFEC"))
            suma += GrillaVales::Monto(grdRendiciones, ColImporte, f);
    return suma;
}

// A settlement takes a single cash item. This counts the rows whose type is EFEC and is true from
// the second one on.
bool frmRendicionDeReintegrosMultiple::DosEfectivo() const
{
    int n = 0;
    for (int f = 1; f <= grdRendiciones->MaxRows(); ++f)
        n += grdRendiciones->GetText(ColTipo, f).trimmed() == QLatin1String("EFEC") ? 1 : 0;
    return n > 1;
}

// Checks the single-cash rule as the user leaves a type cell. With EFEC in rows 1 and 2, leaving
// row 2 blanks its type and cancels the move, so the cursor stays there; ValidarItems refuses the
// row until a type is chosen.
void frmRendicionDeReintegrosMultiple::SalirCelda(int col, int fila, bool* cancelar)
{
    if (col == ColTipo) {
        if (DosEfectivo()) {
            grdRendiciones->SetText(ColTipo, fila, QString());
            FuncionesVarias::MostrarMensaje(QStringLiteral("Ya seleccionó un Item en Efectivo."));
            *cancelar = true;
            return;
        }
        PrepararComboFila(fila);
    } else if (col == ColImporte) {
        RecalcularTotal();
    }
}

// Makes Enter walk the grid cell by cell: right along the row, then to the type of the next row,
// and from the comment of the last row into a new item. With two rows, Enter on the comment of row
// 1 goes to row 2, and on that of row 2 calls AgregarItem. A failed check returns before the move,
// leaving the cursor on the cell.
void frmRendicionDeReintegrosMultiple::EnterEnItems()
{
    namespace I = frmRendicionDeReintegrosMultipleInterno;
    vaSpread* g = grdRendiciones;
    const int fila = g->ActiveRow(), col = g->ActiveCol();
    if (fila < 1 || fila > g->MaxRows())
        return;
    if (col == ColTipo)
        PrepararComboFila(fila);
    if (col == ColImporte) {
        if (g->GetText(ColTipo, fila).trimmed() == I::kEfectivo && GrillaVales::Monto(g, ColImporte, fila) > Pendiente) {
            FuncionesVarias::MostrarMensaje(I::kEfectivoExcedido);
            return;
        }
        RecalcularTotal();
    }
    if (col == ColTipo && DosEfectivo()) {
        g->SetText(ColTipo, fila, QString());
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ya seleccionó un Item en Efectivo."));
        return;
    }
    if (col < ColComentario)
        g->SetActiveCell(col + 1, fila);
    else if (fila < g->MaxRows())
        g->SetActiveCell(ColTipo, fila + 1);
    else
        AgregarItem();
}

// Stops at the first row that lacks a type, a receipt kind for COMP, or a nonzero amount. An empty
// grid passes, so Aceptar relies on its own check of the total to refuse a settlement without
// items.
bool frmRendicionDeReintegrosMultiple::ValidarItems()
{
    const vaSpread* g = grdRendiciones;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        const QString tipo = g->GetText(ColTipo, f).trimmed();
        if (tipo.isEmpty() || (tipo == QLatin1String("COMP") && g->GetText(ColComprobante, f).trimmed().isEmpty())) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Existen campos sin cargar en la grilla de items."));
            return false;
        }
        if (GrillaVales::Monto(g, ColImporte, f).EsCero()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Existen Montos en Cero ($0) en la grilla de items."));
            return false;
        }
    }
    return true;
}

void frmRendicionDeReintegrosMultiple::AgregarItem()
{
    namespace I = frmRendicionDeReintegrosMultipleInterno;
    if (SumaEfectivo() > Pendiente) {
        FuncionesVarias::MostrarMensaje(I::kEfectivoExcedido);
        return;
    }
    // The existing rows must be complete before another is added, so blank rows don't pile up.
    if (grdRendiciones->MaxRows() > 0 && !ValidarItems())
        return;
    const int fila = grdRendiciones->MaxRows() + 1;
    grdRendiciones->SetMaxRows(fila);
    grdRendiciones->SetText(ColImporte, fila, QStringLiteral("0"));
    // The new row has no type yet, so the rules treat it like cash: receipt cell locked and amount
    // capped at the pending balance until COMP is chosen.
    PrepararComboFila(fila);
    grdRendiciones->SetActiveCell(ColTipo, fila);
    grdRendiciones->setFocus();
    MarcarCambio();
}

void frmRendicionDeReintegrosMultiple::QuitarItem()
{
    const int fila = grdRendiciones->ActiveRow();
    if (fila >= 1 && fila <= grdRendiciones->MaxRows()) {
        grdRendiciones->DeleteRows(fila, 1);
        MarcarCambio();
    }
    // The total is rebuilt from the remaining rows and not reduced by the removed amount, so it
    // can't drift from the grid.
    RecalcularTotal();
}

// Looks up a bus and puts it in the label, from where Aplicar takes it. Several matches open a
// chooser, one match is taken directly, and none gives a warning. When the search fails or the
// choice is abandoned, the bus found earlier stays in place.
void frmRendicionDeReintegrosMultiple::BuscarInterno()
{
    namespace I = frmRendicionDeReintegrosMultipleInterno;
    const QString texto = fpInterno->text().trimmed();
    if (texto.isEmpty()) {
        I::Aviso(I::kSinInterno);
        fpInterno->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    app.ConsultarSQL(Llamada(QStringLiteral("Internos_Get")).Texto(texto));
    if (app.cantidad() > 1) {
        QString chasis;
        const QString elegido = EleccionInterno::EnGrilla(this, texto, QString(), chasis);
        if (elegido.isEmpty()) {
            I::Aviso(I::kSinInterno);
            fpInterno->setFocus();
            return;
        }
        // Label and chassis are set together in both branches: Aplicar takes number and company
        // from the label and the chassis from m_chasis, so the two must describe the same bus.
        lblInterno->setText(elegido);
        m_chasis = chasis;
    } else if (app.cantidad() == 1) {
        lblInterno->setText(app.Campo(QStringLiteral("Descripcion")).trimmed());
        m_chasis = app.Campo(QStringLiteral("Chasis")).trimmed();
    } else {
        I::Aviso(QStringLiteral("No existe ") + texto);
        fpInterno->setFocus();
        return;
    }
    fpInterno->clear();
}

// Writes the chosen bus into the selected service row of the grid; the database sees it when
// Aceptar runs. It needs a bus in the label, a visible selected row and a description LeerInterno
// can split, and returns with a message otherwise.
void frmRendicionDeReintegrosMultiple::Aplicar()
{
    namespace I = frmRendicionDeReintegrosMultipleInterno;
    if (lblInterno->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un Interno."));
        fpInterno->setFocus();
        return;
    }
    vaSpread* s = grdServicios;
    const QList<int> filas = s->FilasSeleccionadas();
    const int fila = filas.isEmpty() ? -1 : filas.first();
    if (fila < 1 || s->RowHidden(fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"));
        return;
    }
    QString numero, empresa;
    if (!I::LeerInterno(lblInterno->text(), &numero, &empresa)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un Interno."));
        return;
    }
    const QString cambio = GrillaVales::Texto(s, c.CambioInt, fila).trimmed();
    const QString actual = GrillaVales::Texto(s, c.Interno, fila);
    QString nuevoCambio = cambio;
    // CambioInt records what happened to the row. "0" with a bus present becomes "1" after
    // confirmation; "0" without a bus, or a blank, becomes "-1" with no question. Other values are
    // kept, so applying a second bus to a row already marked doesn't ask again.
    if (cambio == QLatin1String("0") && !actual.trimmed().isEmpty()) {
        const qsizetype guion = actual.indexOf(u'-');
        // The cell reads "ABC - 152": its first three characters are the company and the text
        // after the dash is the number. If both equal the chosen bus there is nothing to change,
        // and the row keeps its "0".
        if (actual.left(3) == empresa && actual.mid(guion + 1).trimmed() == numero) {
            Plataforma::MsgBox(QStringLiteral("El servicio ") + GrillaVales::Texto(s, c.Serv, fila).trimmed()
                                   + QStringLiteral(" ya tiene el interno ") + numero + QStringLiteral(" asignado."),
                               vb::vbInformation);
            return;
        }
        if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea cambiar el Interno?"),
                               vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Atención")) != vb::vbYes)
            return;
        nuevoCambio = QStringLiteral("1");
    } else if (cambio == QLatin1String("0") || cambio.isEmpty()) {
        nuevoCambio = QStringLiteral("-1");
    }
    // This must keep the "company - number" layout that the comparison above takes apart.
    s->SetText(c.Interno, fila, empresa + QStringLiteral(" - ") + numero);
    s->SetText(c.EmpresaInt, fila, empresa);
    s->SetText(c.UnidadNro, fila, numero);
    s->SetText(c.CambioInt, fila, nuevoCambio);
    s->SetText(c.EmpresaCha, fila, m_chasis);
    MarcarCambio();
}

// Builds the insert call for one grid row. Conexion goes last and links the row to the delete and
// header calls of the same batch.
Llamada frmRendicionDeReintegrosMultiple::Item(int fila) const
{
    const vaSpread* g = grdRendiciones;
    const ClsAplicacion& app = *NEEDED1::Aplicacion;
    const bool comprobante = g->GetText(ColTipo, fila).trimmed() == QLatin1String("COMP");
    QString comentario = g->GetText(ColComentario, fila);
    // Strips trailing spaces and leaves leading ones as typed.
    while (comentario.endsWith(u' '))
        comentario.chop(1);
    return Llamada(QStringLiteral("Personal_Rendicion_Tmp_Insert"))
        .Texto(Empresa)
        .Texto(app.Agencia)
        .Entero(Reintegro.trimmed().toLongLong())
        .Texto(m_empresaLegajo)
        .Texto(m_legajo)
        .Texto(fpFecha->Fecha().toString(QStringLiteral("MM/dd/yyyy")))
        .Texto(comentario)
        .Texto(GrillaVales::Monto(g, ColImporte, fila).Texto())
        .Texto(app.Usuario)
        .Texto(comprobante ? QStringLiteral("COMP") : QStringLiteral("EFEC"))
        .Texto(comprobante ? g->GetText(ColComprobante, fila).left(2) : QString())
        .Texto(Conexion);
}

void frmRendicionDeReintegrosMultiple::Aceptar()
{
    vaSpread* s = grdServicios;
    ClsAplicacion& app = *Aplicacion();
    // Each service row needs a chassis, whether or not it was changed here. A voucher without
    // services passes straight through.
    for (int f = 1; f <= s->MaxRows(); ++f)
        if (GrillaVales::Texto(s, c.EmpresaCha, f).trimmed().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe asignar un Interno."));
            return;
        }
    // The checks of the items come before anything is sent: a refused
    // settlement leaves the services' buses as they were.
    if (!ValidarItems())
        return;
    const Importe total = Total();
    if (total.EsCero()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay montos a rendir."));
        return;
    }
    // Going over the pending amount is allowed after a question that names the excess: with
    // 1000.00 pending and items for 1200.00 it mentions 200.00. The second button is the default,
    // so pressing Enter by habit doesn't accept.
    if (total > Pendiente
        && Plataforma::MsgBox(QStringLiteral("Se realizarán movimientos de Caja de tipo Egreso por un total de ")
                                  + (total - Pendiente).Mostrado(2, true) + QStringLiteral(" .\rEsta seguro que desea continuar?"),
                              vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Atención"))
               != vb::vbYes)
        return;
    // The buses of the services, the items and the header go as one batch,
    // all or nothing: a refused settlement leaves the buses as they were.
    LoteLlamadas lote;
    for (int f = 1; f <= s->MaxRows(); ++f)
        if (GrillaVales::Texto(s, c.CambioInt, f).trimmed() != QLatin1String("0"))
            lote << Llamada(QStringLiteral("Rendicion_Reintegros_Asignacion_Unidad"))
                        .Texto(m_reintegroId)
                        .Texto(GrillaVales::Texto(s, c.ServicioId, f))
                        .Texto(GrillaVales::Texto(s, c.EmpresaInt, f))
                        .Texto(GrillaVales::Texto(s, c.EmpresaCha, f));
    // The delete has to come before the inserts and the header after them, since the three kinds
    // of call share the same Conexion.
    lote << Llamada(QStringLiteral("Personal_Rendicion_Tmp_Delete")).Texto(Conexion);
    const vaSpread* g = grdRendiciones;
    // Two passes put cash ahead of receipts whatever the grid order: rows COMP, EFEC, COMP are
    // sent as 2, 1, 3.
    for (const char* tipo : {"EFEC", "COMP"})
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(ColTipo, f).trimmed() == QLatin1String(tipo))
                lote << Item(f);
    lote << Llamada(QStringLiteral("Personal_Rendicion_Cabecera_Alta")).Texto(Conexion);
    // Each item answers a row and the header the last one: the first
    // refusal is the batch's answer; a failed text was shown already.
    RespuestaGrabacion r = RespuestaGrabacion::Leer(app, app.ConsultarSQLMR(false, lote, false));
    // The loop runs through to the last result even after a refusal, so nothing is left pending on
    // the connection.
    while (app.HayMasResultados()) {
        const RespuestaGrabacion siguiente = RespuestaGrabacion::Leer(app, app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
        // An accepted answer gives way to the next one, while a refusal is kept. Accepted,
        // refused, accepted therefore ends on the second; if all are accepted, r ends as the
        // header's answer, which carries CabeceraId.
        if (r.Aceptada())
            r = siguiente;
    }
    // On SQL_ERROR the condition stops before Informar, so the user doesn't get a second message.
    // Either kind of failure sets CabeceraId to "0" and leaves the window open with its data.
    if (app.RetornoEjecucion() == Db::SQL_ERROR || !r.Informar(QStringLiteral("No se pudo grabar la rendición"))) {
        CabeceraId = QStringLiteral("0");
        return;
    }
    CabeceraId = r.Valor("CabeceraId").trimmed();
    // The window closes before the message and the printing, yet both still run inside this
    // object, so closing must not destroy it at once.
    CerrarGuardado();
    FuncionesVarias::MostrarMensaje(GrillaVales::Rendido(r), vb::vbInformation);
    if (ImprimeRendicion)
        ImprimirRendicion();
}

// Prints the settlement just stored, so CabeceraId must already hold the number from the reply.
// Parameter and formula are set between Preparar and Ejecutar, and the report object is cleared
// afterwards so these values don't carry over to its next use.
void frmRendicionDeReintegrosMultiple::ImprimirRendicion()
{
    ClsAplicacion& app = *Aplicacion();
    Plataforma::ControlReporte* reporte = GrillaVales::Reporte(ObjetoCrystal);
    GrillaVales::Preparar(reporte, QStringLiteral("Personal_Rendicion_Reintegros.rpt"));
    reporte->StoredProcParam[0] = CabeceraId;
    reporte->Formulas[0] = GrillaVales::Formula(QStringLiteral("fUsuario"), app.Usuario + QStringLiteral(" (") + app.Empresa + u')');
    GrillaVales::Ejecutar(reporte);
    NEEDED1::LimpiarReporte(reporte);
}

ZOLM_VENTANA(frmRendicionDeReintegrosMultiple)

#include "moc_frmRendicionDeReintegrosMultiple.cpp"
