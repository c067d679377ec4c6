/*
 * Shows the agreed hours and kilometres of one company in two grids and saves the rows edited
 * there. Form_Load fills the company and stop lists from one server call with several result sets.
 * Buscar then refills both grids through Llenar, a cell change reaches Marcar, and the flag it
 * leaves in the "Modificado" column is what HayMarcadas and Grabar read. The server calls go
 * through the shared Aplicacion() object, whose result sets have to be read in the order they
 * arrive. Changing the company empties the grids, and the marks go with them.
 */
#include "frmEmpresasHorasKilometrosPactados.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmEmpresasHorasKmPactadosAlta.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/ComboQueRecarga.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmEmpresasHorasKilometrosPactadosInterno {
// Background of a row edited and not yet saved. It is for the eye; the code itself tests the
// "Modificado" column.
const QColor kMarcada(255, 200, 200);
// Besides being headers, these titles are the keys Columna looks for, so a title changed here must
// also change in the calls that name it. The order must match the widths in PrepararGrilla and the
// fixed columns 1 to 3 that Llenar writes. The third is blank because each grid puts its own value
// title there.
const char* const kTitulos[] = {"Origen", "Destino", "", "Anulado", "Comentario", "Id", "Modificado"};
} // namespace frmEmpresasHorasKilometrosPactadosInterno
} // namespace

frmEmpresasHorasKilometrosPactados::frmEmpresasHorasKilometrosPactados(QWidget* padre)
    : Ventana(padre, QStringLiteral("Horas y Kilometros Pactados"))
{
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbParadaOrigen = Control<CuadroCombo>("cmbParadaOrigen");
    cmbParadaDestino = Control<CuadroCombo>("cmbParadaDestino");
    cmdEmpresas = Control<QPushButton>("cmdEmpresas");
    cmdParadaOrigen = Control<QPushButton>("cmdParadaOrigen");
    cmdParadaDestino = Control<QPushButton>("cmdParadaDestino");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdNuevo = Control<QPushButton>("cmdNuevo", QStringLiteral("&Nuevo"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdCopiarAlPortapapeles1 = Control<QPushButton>("cmdCopiarAlPortapapeles1");
    cmdCopiarAlPortapapeles2 = Control<QPushButton>("cmdCopiarAlPortapapeles2");
    for (QPushButton* b : {cmdCopiarAlPortapapeles1, cmdCopiarAlPortapapeles2}) {
        b->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        b->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    }
    grdHorasPactadas = Control<vaSpread>("grdHorasPactadas");
    grdKmPactados = Control<vaSpread>("grdKmPactados");
    for (CuadroCombo* c : {cmbEmpresas, cmbParadaOrigen, cmbParadaDestino})
        c->setMinimumContentsLength(24);
    auto* lblHoras = new QLabel(QStringLiteral("&Horas Pactados"), this);
    lblHoras->setBuddy(grdHorasPactadas);
    auto* lblKm = new QLabel(QStringLiteral("&Kilometros Pactados"), this);
    lblKm->setBuddy(grdKmPactados);

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({"&Empresa", F::Control(cmbEmpresas), cmdEmpresas, "Parada &Origen", cmbParadaOrigen,
                                        cmdParadaOrigen, "Parada &Destino", cmbParadaDestino, cmdParadaDestino, cmdBuscar}),
                               F::Fila({F::Columna({F::Fila({lblHoras, F::Estirar(), cmdCopiarAlPortapapeles2}),
                                                    F::Control(grdHorasPactadas).Estira(1)}).Estira(1),
                                        F::Columna({F::Fila({lblKm, F::Estirar(), cmdCopiarAlPortapapeles1}),
                                                    F::Control(grdKmPactados).Estira(1)}).Estira(1)}).Estira(1),
                               F::Botones({cmdNuevo}, {cmdAceptar, cmdCancelar})}));
    resize(1240, 560);

    ComboBusqueda* empresas = ComboBusqueda::Unir(
        cmbEmpresas, cmdEmpresas,
        {.Titulo = QStringLiteral("Empresas"), .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
         .AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"), .AlEscribir = ComboBusqueda::Validar::Codigo,
         .Enter = ComboBusqueda::ConEnter::Valida, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    Q_UNUSED(empresas);
    // Another company empties both grids: marked rows are asked about first.
    m_empresa = new ComboQueRecarga(this, cmbEmpresas);
    // Typing alters the text without necessarily moving the index, so both signals are needed. One
    // pick from the list can raise both; emptying grids that are already empty does no harm.
    // EmpresaCambiada uses m_empresa, which therefore has to exist before these connections.
    connect(cmbEmpresas, &QComboBox::editTextChanged, this, &frmEmpresasHorasKilometrosPactados::EmpresaCambiada);
    connect(cmbEmpresas, &QComboBox::currentIndexChanged, this, &frmEmpresasHorasKilometrosPactados::EmpresaCambiada);
    for (auto [combo, boton, titulo] : {std::tuple{cmbParadaOrigen, cmdParadaOrigen, "Parada Origen"},
                                        std::tuple{cmbParadaDestino, cmdParadaDestino, "Parada Destino"}})
        ComboBusqueda::Unir(combo, boton,
                            {.Titulo = QString::fromLatin1(titulo), .Ayuda = QStringLiteral("CTRL-S para la selección de Paradas"),
                             .AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"),
                             .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // The column is ignored: a change in whichever cell marks its whole row, because Grabar sends
    // the comment and the annulled state together.
    for (vaSpread* g : {grdHorasPactadas, grdKmPactados})
        connect(g, &vaSpread::Change, this, [this, g](int, int fila) { Marcar(g, fila); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmEmpresasHorasKilometrosPactados::Buscar);
    connect(cmdNuevo, &QPushButton::clicked, this, &frmEmpresasHorasKilometrosPactados::Nuevo);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmEmpresasHorasKilometrosPactados::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmEmpresasHorasKilometrosPactados::Cancelar);
    // The button numbers run opposite to the grids on screen: button 1 copies the kilometres on
    // the right, button 2 the hours on the left.
    connect(cmdCopiarAlPortapapeles1, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdKmPactados, false); });
    connect(cmdCopiarAlPortapapeles2, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdHorasPactadas, false); });
    // A value edited and not saved is a change; the company and stops pick the rows.
    Opciones.AlSalirConCambios = {QStringLiteral("Desea perder las modificaciones y salir?"), vb::vbYesNo | vb::vbQuestion,
                                  QStringLiteral("Atencion")};
    VigilarCambios({grdHorasPactadas, grdKmPactados});
    NoSonCambios({cmbEmpresas, cmbParadaOrigen, cmbParadaDestino});
}

// Works from the header texts, so PrepararGrilla must have written them before the first call. The
// value column has a different title in each grid and is addressed as column 3 instead.
int frmEmpresasHorasKilometrosPactados::Columna(const vaSpread* grilla, const char* titulo)
{
    QString t = QString::fromUtf8(titulo);
    return FuncionesVarias::GrillaBuscarColumna(grilla, t);
}

// Writes the headers into row 0 and leaves the grid without data rows. A positive width is a
// minimum, widened when the header needs more room: column 5 starts at 26 and grows if
// "Comentario" is wider. "Id" and "Modificado" have width 0 and keep it, so they stay out of sight
// while Grabar can still read them.
void frmEmpresasHorasKilometrosPactados::PrepararGrilla(vaSpread* grilla, const QString& valor)
{
    namespace I = frmEmpresasHorasKilometrosPactadosInterno;
    grilla->SetMaxCols(7);
    grilla->SetMaxRows(0);
    const double anchos[] = {18, 18, 8, 7, 26, 0, 0};
    for (int c = 1; c <= 7; ++c) {
        grilla->SetText(c, 0, c == 3 ? valor : QString::fromUtf8(I::kTitulos[c - 1]));
        grilla->SetColWidth(c, anchos[c - 1] > 0 ? std::max(anchos[c - 1], grilla->MaxTextColWidth(c)) : 0);
    }
}

// Reads three result sets in a fixed order: the user, the companies, the stops. The headers are
// prepared before the query, so the Columna lookups work even if it fails. In that case the lists
// stay unfilled, Empresa is not applied, and the method still returns true.
bool frmEmpresasHorasKilometrosPactados::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    PrepararGrilla(grdHorasPactadas, QStringLiteral("Horas"));
    PrepararGrilla(grdKmPactados, QStringLiteral("Km"));
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmEmpresasHorasKilometrosPactados_Design")).Texto(app.Usuario), false)) {
        // The loop needs no body: the call in its condition is what moves past the remaining
        // result sets.
        while (app.HayMasResultados()) {
        }
        return true;
    }
    // Has to be read while the first result set is current, before HayMasResultados moves on to
    // the companies. Nuevo hands it to the add dialog.
    UsuarioId = app.Campo(QStringLiteral("UsuarioId")).toLong();
    // Fills every combo of the list in a single pass, because MoveNext runs through the rows once;
    // this is how both stop combos get the same stops. Each item shows the code, a space and the
    // description, and carries the id as its data. Code first matters: the add dialog takes the
    // text before the first space as the code. Signals are blocked so that filling the company
    // list does not call EmpresaCambiada for each step.
    const auto llenar = [&](const QList<CuadroCombo*>& combos, const char* id) {
        for (CuadroCombo* c : combos) {
            const QSignalBlocker bloqueo(c);
            c->clear();
        }
        if (!app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            return;
        for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext())
            for (CuadroCombo* c : combos) {
                const QSignalBlocker bloqueo(c);
                c->addItem(app.Campo(QStringLiteral("Codigo")).trimmed() + QLatin1Char(' ') + app.Campo(QStringLiteral("Descripcion")).trimmed(),
                           app.Campo(QString::fromLatin1(id)).toLongLong());
            }
        for (CuadroCombo* c : combos) {
            const QSignalBlocker bloqueo(c);
            // Qt selects the first item when one is added to an empty combo. Without this reset
            // the window would open with a company and two stops nobody chose.
            c->setCurrentIndex(-1);
        }
    };
    if (app.HayMasResultados())
        llenar({cmbEmpresas}, "EmpresaId");
    if (app.HayMasResultados())
        llenar({cmbParadaOrigen, cmbParadaDestino}, "ParadaId");
    while (app.HayMasResultados()) {
    }
    // The lists must be filled by now: the text is placed first and then checked against the
    // entries by its code.
    cmbEmpresas->setEditText(Empresa);
    FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    Vaciar();
    return true;
}

void frmEmpresasHorasKilometrosPactados::EmpresaCambiada()
{
    if (m_empresa->Permite())
        Vaciar();
}

// The marks live in the cells, so removing the rows also discards the pending edits. Callers have
// to settle those first, as EmpresaCambiada does through Permite.
void frmEmpresasHorasKilometrosPactados::Vaciar()
{
    grdHorasPactadas->SetMaxRows(0);
    grdKmPactados->SetMaxRows(0);
}

// The text is tested as well as the index because in an editable combo the user can erase the text
// while the index still points at the former item. The caller picks the value for "nothing
// chosen": 0 for the company, which is then rejected, and -1 for a stop.
long frmEmpresasHorasKilometrosPactados::IdSeleccionado(const CuadroCombo* combo, long ninguno) const
{
    if (combo->currentIndex() < 0 || combo->currentText().trimmed().isEmpty())
        return ninguno;
    return combo->currentData().toLongLong();
}

bool frmEmpresasHorasKilometrosPactados::HayMarcadas() const
{
    for (const vaSpread* g : {grdHorasPactadas, grdKmPactados}) {
        const int col = Columna(g, "Modificado");
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(col, f) == QLatin1String("1"))
                return true;
    }
    return false;
}

// Row 0 is the header and is left alone. Undoing an edit by hand does not remove the mark: a row
// annulled and restored again still counts as modified until the grid is refilled or emptied.
void frmEmpresasHorasKilometrosPactados::Marcar(vaSpread* grilla, int fila)
{
    namespace I = frmEmpresasHorasKilometrosPactadosInterno;
    if (fila < 1)
        return;
    grilla->SetText(Columna(grilla, "Modificado"), fila, QStringLiteral("1"));
    grilla->Celdas(1, fila, grilla->MaxCols(), fila).SetBackColor(I::kMarcada);
}

// Copies the current result set into the grid, so the caller must have made the right one current;
// valor is the field name that goes into column 3. Going through zero rows first drops the old
// rows with their marks, and a result without rows leaves the grid empty.
void frmEmpresasHorasKilometrosPactados::Llenar(vaSpread* grilla, const char* valor)
{
    ClsAplicacion& app = *Aplicacion();
    grilla->SetMaxRows(0);
    const int n = app.cantidad();
    grilla->SetMaxRows(n);
    const int cValor = 3, cAnulado = Columna(grilla, "Anulado"), cComentario = Columna(grilla, "Comentario"),
              cId = Columna(grilla, "Id"), cModificado = Columna(grilla, "Modificado");
    for (int f = 1; f <= n; ++f, app.MoveNext()) {
        grilla->SetText(1, f, app.Campo(QStringLiteral("Origen")));
        grilla->SetText(2, f, app.Campo(QStringLiteral("Destino")));
        grilla->SetText(cValor, f, app.Campo(QString::fromLatin1(valor)));
        grilla->SetText(cAnulado, f, app.Campo(QStringLiteral("Anulado")).trimmed());
        grilla->SetText(cId, f, app.Campo(QStringLiteral("Id")));
        grilla->SetText(cComentario, f, app.Campo(QStringLiteral("Comentario")));
        // Every row needs a known starting flag, since HayMarcadas and Grabar compare this cell
        // with "1".
        grilla->SetText(cModificado, f, QStringLiteral("0"));
    }
}

// Settles the pending edits before touching the grids: Yes saves them, No goes on and lets the
// refill discard them, Cancel leaves everything as it was. Both queries then travel in one batch,
// hours first, and the result sets are read back in that same order.
void frmEmpresasHorasKilometrosPactados::Buscar()
{
    if (HayMarcadas()) {
        const int r = Plataforma::MsgBox(
            QStringLiteral("Existen modificaciones pendientes. Desea guardarlas antes de realizar la busqueda?"),
            vb::vbYesNoCancel | vb::vbInformation, QStringLiteral("Atencion"), this);
        if (r == vb::vbCancel)
            return;
        // A save that failed keeps the marked rows for another try.
        if (r == vb::vbYes && !Grabar())
            return;
    }
    const long empresa = IdSeleccionado(cmbEmpresas, 0);
    if (empresa <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe Seleccionar una Empresa"));
        cmbEmpresas->setFocus();
        return;
    }
    // A stop not chosen is sent as -1. Company 7 with both stops blank gives the arguments 7, -1,
    // -1 in each of the two calls.
    const long origen = IdSeleccionado(cmbParadaOrigen, -1), destino = IdSeleccionado(cmbParadaDestino, -1);
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Empresas_Paradas_Horas_Pactadas_Grilla")).Entero(empresa).Entero(origen).Entero(destino)
         << Llamada(QStringLiteral("Empresas_Paradas_Km_Pactados_Grilla")).Entero(empresa).Entero(origen).Entero(destino);
    ClsAplicacion& app = *Aplicacion();
    app.ConsultarSQLMR(false, lote, false);
    Llenar(grdHorasPactadas, "HorasPactados");
    if (app.HayMasResultados()) {
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        Llenar(grdKmPactados, "KmPactados");
        for (vaSpread* g : {grdHorasPactadas, grdKmPactados}) {
            if (g->MaxRows() < 1)
                continue;
            // Lock everything first and then open the two editable columns; in the reverse order
            // this call would lock them again. The ranges end at MaxRows, so this has to follow
            // Llenar.
            g->Celdas(1, 1, 7, g->MaxRows()).SetLock(true);
            const int cAnulado = Columna(g, "Anulado"), cComentario = Columna(g, "Comentario");
            g->Celdas(cAnulado, 1, cAnulado, g->MaxRows()).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetLock(false);
            g->Celdas(cComentario, 1, cComentario, g->MaxRows()).SetLock(false);
        }
    }
    while (app.HayMasResultados()) {
    }
}

// Builds one batch per grid, hours before kilometres, and skips a grid without marked rows. The
// first failure ends the method, so refused hours mean the kilometres are not sent. Marks are not
// cleared here: they go when Llenar refills the grid or the window closes.
bool frmEmpresasHorasKilometrosPactados::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    for (auto [grilla, procedimiento] : {std::pair{grdHorasPactadas, "dbo.Empresas_Paradas_Horas_Pactados_Modificar"},
                                         std::pair{grdKmPactados, "dbo.Empresas_Paradas_Km_Pactados_Modificar"}}) {
        const int cAnulado = Columna(grilla, "Anulado"), cComentario = Columna(grilla, "Comentario"),
                  cId = Columna(grilla, "Id"), cModificado = Columna(grilla, "Modificado");
        LoteLlamadas lote;
        // A marked row with Id 45 and an empty "Anulado" cell becomes a call with 45, its comment
        // and 0. The cell has to hold "1" for the entry to be sent as annulled.
        for (int f = 1; f <= grilla->MaxRows(); ++f)
            if (grilla->GetText(cModificado, f) == QLatin1String("1"))
                lote << Llamada(QString::fromLatin1(procedimiento))
                            .Entero(grilla->GetText(cId, f).trimmed().toLongLong())
                            .Texto(grilla->GetText(cComentario, f))
                            .Entero(grilla->GetText(cAnulado, f).trimmed() == QLatin1String("1") ? 1 : 0);
        if (!lote.Vacio() && app.EjecutarSQL(lote) == -1)
            return false;
    }
    return true;
}

// The marks still stand after a good save, so HayCambiosSinGuardar would still answer true; the
// window leaves through CerrarGuardado and not through the plain close() of Cancelar.
void frmEmpresasHorasKilometrosPactados::Aceptar()
{
    if (!HayMarcadas()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay modificaciones para guardar"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("Desea guardar las modificaciones y salir?"), vb::vbYesNo | vb::vbQuestion,
                           QStringLiteral("Atencion"), this)
        == vb::vbNo)
        return;
    // After a refused save (shown already) the window stays with its marks.
    if (Grabar())
        CerrarGuardado();
}

// The question about unsaved edits is not asked here; its text and buttons are set in the
// constructor as Opciones.AlSalirConCambios.
void frmEmpresasHorasKilometrosPactados::Cancelar() { close(); }

void frmEmpresasHorasKilometrosPactados::Nuevo()
{
    const long empresa = IdSeleccionado(cmbEmpresas, 0);
    if (empresa <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        return;
    }
    // The dialog must outlive its modal run because its two result flags are read afterwards. It
    // is destroyed when this method ends.
    auto alta = std::make_unique<frmEmpresasHorasKmPactadosAlta>(this);
    alta->SetEmpresa(cmbEmpresas->currentText());
    alta->EmpresaId = empresa;
    alta->UsuarioId = UsuarioId;
    // Both stop texts must be set before the SetCombos calls below, which use them to preselect
    // the stop in the copied lists.
    alta->ParadaDestino = cmbParadaDestino->currentText();
    alta->ParadaOrigen = cmbParadaOrigen->currentText();
    alta->SetCombosParadaOrigen(cmbParadaOrigen);
    alta->SetCombosParadaDestino(cmbParadaDestino);
    Plataforma::MostrarModal(alta.get());
    // The flags count even if the user cancelled in the end: hours may have been written before
    // the kilometres failed. Buscar asks about marked rows itself, so refreshing does not drop
    // them silently.
    if ((alta->HorasInsertadas || alta->KmInsertados)
        && Plataforma::MsgBox(QStringLiteral("Se han insertado Horas y/o Kilometros Pactados. \nRefrescar la busqueda?"),
                              vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atencion"), this)
               == vb::vbYes)
        Buscar();
}

ZOLM_VENTANA(frmEmpresasHorasKilometrosPactados)

#include "moc_frmEmpresasHorasKilometrosPactados.cpp"
