/*
 * Fills a grid from a procedure the derived window names and runs the row commands on it. The
 * derived window must call PonerFormulario before Form_Load, which already uses Lista. Form_Load
 * sets the starting filters with m_cargando on, so their signals load nothing, and then loads the
 * list once. After that the company combo and the "Todas" box keep each other in step through
 * EmpresaElegida and TodasCambiada, using signal blockers so that one change does not bounce back.
 * Add, modify and annul end in Releer, which reads the rows again and corrects the text of the
 * annul button.
 */
#include "ListaConceptos.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "EdicionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/clsGrilla.h"

ListaConceptos::ListaConceptos(QWidget* padre, const QString& titulo, Textos textos)
    : Ventana(padre, titulo), m_textos(std::move(textos))
{
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(26);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    chkMuestraAnulados = Control<QCheckBox>("chkMuestraAnulados", QStringLiteral("Mostrar Anulados"));
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    grd = Control<vaSpread>("grd");
    grd->SetMaxRows(0);
    grd->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));

    // The combo and "Todas" must not contradict each other: when the combo is emptied, or a blank
    // text is chosen, the box is ticked and TodasCambiada loads the list of every company.
    ComboBusqueda* empresas = ComboBusqueda::Unir(cboEmpresa, cmdSeleccionarEmpresa,
                                                  {.Titulo = titulo,
                                                   .AlEscribir = ComboBusqueda::Validar::Opcional,
                                                   .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                                   .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    connect(empresas, &ComboBusqueda::Vaciado, this, [this] { chkTodasEmpresas->setChecked(true); });
    connect(empresas, &ComboBusqueda::Elegido, this, [this](const QString& texto) {
        if (texto.trimmed().isEmpty())
            chkTodasEmpresas->setChecked(true);
    });
    // Index -1 means that no item is current, as while the combo is being cleared, so it does not
    // count as a choice.
    connect(cboEmpresa, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            EmpresaElegida();
    });
    EdicionConceptos::Mayusculas(cboEmpresa);
    connect(chkTodasEmpresas, &QCheckBox::toggled, this, &ListaConceptos::TodasCambiada);
    connect(chkMuestraAnulados, &QCheckBox::toggled, this, [this] {
        CargarLista();
        FormatearGrilla();
    });
    // The row being entered is passed on, because the button has to describe that row. Moves
    // within one row, and moves to no row (0 or less), leave the button as it is.
    connect(grd, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            ActualizarBotonAnular(nuevaFila);
    });
    // Row 0 is the header. Consultar does not test its own button, so a double click has to check
    // here that the command is allowed.
    connect(grd, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0 && cmdConsultar->isEnabled())
            Consultar();
    });
    connect(cmdAgregar, &QPushButton::clicked, this, &ListaConceptos::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &ListaConceptos::Modificar);
    connect(cmdConsultar, &QPushButton::clicked, this, &ListaConceptos::Consultar);
    connect(cmdAnular, &QPushButton::clicked, this, &ListaConceptos::AnularActivar);
    connect(cmdImprimir, &QPushButton::clicked, this, &ListaConceptos::Imprimir);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grd, false); });
    // The company and the annulled pick the rows shown.
    NoSonCambios({cboEmpresa, chkTodasEmpresas, chkMuestraAnulados});
}

ListaConceptos::~ListaConceptos() = default;

// Creates Lista, which Form_Load, CargarLista and Releer use without a null check, so this has to
// run before the window loads.
void ListaConceptos::PonerFormulario(const QList<QPushButton*>& comandos)
{
    auto* titulo = new QLabel(QStringLiteral("Búsqueda:"), this);
    Lista = new ListaCatalogo(this, {.Grilla = grd, .Busqueda = lblBusqueda, .TituloBusqueda = titulo,
                                     .Comandos = comandos, .Volver = cmdCancelar, .Clave = {QStringLiteral("Id")}});
    // A search can move to another row, so the annul button is worked out again for the active
    // one.
    Lista->DespuesDeBuscar([this] { ActualizarBotonAnular(0); });
    auto* fraBusqueda = Control<QGroupBox>("fraBusqueda");
    auto* fraBotones = Control<QWidget>("fraBotones");
    namespace F = Formulario;
    F::Poner(fraBusqueda, F::Fila({"&Empresa", cboEmpresa, cmdSeleccionarEmpresa, chkTodasEmpresas, F::Estirar(),
                                   chkMuestraAnulados}));
    F::Poner(fraBotones, Lista->Botones().Margenes(0));
    F::Poner(this, F::Columna({fraBusqueda, F::Control(grd).Estira(1),
                               F::Fila({titulo, F::Control(lblBusqueda).Estira(1), cmdCopiarAlPortapapeles}), fraBotones}));
    resize(900, 520);
}

// The design procedure answers with several results, read in order: the controls first, then what
// LeerPermisos takes, then the rest is discarded.
bool ListaConceptos::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    Lista->PrepararBusqueda(1);
    ClsAplicacion& app = *Aplicacion();
    {
        // Filling the combo can change its index, which would call EmpresaElegida and start a list
        // query while the design results are still being read.
        const QSignalBlocker bloqueo(cboEmpresa);
        app.CargarControlesMR(this, Llamada(m_textos.Design).Texto(app.Empresa).Texto(app.Legajo), false);
    }
    LeerPermisos();
    // The condition does the work: each call moves to the next result, so the loop discards
    // whatever LeerPermisos left before CargarLista sends its own query.
    while (app.HayMasResultados()) {
    }
    // The next lines change the combo and the annulled box, and their handlers call CargarLista.
    // With the flag on those calls return at once, and the single load below sees both filters in
    // their final state.
    m_cargando = true;
    cboEmpresa->setCurrentIndex(-1);
    cboEmpresa->setEditText(app.Empresa);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa);
    chkMuestraAnulados->setChecked(false);
    m_cargando = false;
    CargarLista();
    FormatearGrilla();
    return true;
}

// Uses the combo text and the annulled box as they stand at the moment of the call; an empty text
// stands for every company.
void ListaConceptos::CargarLista()
{
    if (m_cargando)
        return;
    grd->SetMaxRows(0);
    Aplicacion()->CargarSQL2(grd,
                             Llamada(m_textos.Grilla)
                                 .Texto(cboEmpresa->currentText())
                                 .Texto(chkMuestraAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
                             false, true, true);
    clsGrilla& buscador = Lista->Buscador();
    // The search starts afresh with an empty text, so that what was typed for the previous list is
    // not applied to the new rows.
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    // Keeps the active row when it still exists. With row 8 active and 5 rows returned, 8 > 5 and
    // row 1 becomes active; with row 3 active nothing moves. An empty list has no row to choose.
    if (grd->MaxRows() > 0 && (grd->ActiveRow() < 1 || grd->ActiveRow() > grd->MaxRows()))
        grd->SetActiveCell(1, 1);
    ActualizarBotonAnular(0);
}

// The button is updated once more at the end because CargarLista set it before Recargar had
// finished settling the chosen row.
void ListaConceptos::Releer()
{
    Lista->Recargar([this] { CargarLista(); });
    FormatearGrilla();
    ActualizarBotonAnular(0);
}

// Finds the columns by header text, not by position, so the order in which the procedure returns
// them does not matter. A header that is not in the grid is skipped. Has to run after each load,
// since the text widths depend on the rows.
void ListaConceptos::FormatearGrilla()
{
    const auto columna = [this](const QString& titulo) {
        QString t = titulo;
        return FuncionesVarias::GrillaBuscarColumna(grd, t);
    };
    // The widths are minimums: a header or a text is never cut.
    for (const auto& [titulo, ancho] : m_textos.Anchos)
        if (const int c = columna(titulo); c > 0)
            grd->SetColWidth(c, std::max(ancho, grd->MaxTextColWidth(c)));
    for (const QString& titulo : m_textos.Centro)
        if (const int c = columna(titulo); c > 0)
            grd->Celdas(c, -1, c, -1).SetTypeHAlign(AlineacionH::Centro);
    for (const QString& titulo : m_textos.Izquierda)
        if (const int c = columna(titulo); c > 0)
            grd->Celdas(c, -1, c, -1).SetTypeHAlign(AlineacionH::Izquierda);
    // Hiding comes last: a column that is also listed in Anchos would get its width back if the
    // order were reversed.
    for (const QString& titulo : m_textos.Ocultas)
        if (const int c = columna(titulo); c > 0)
            grd->SetColWidth(c, 0);
}

// With fila 0 or less the active row is read. An empty grid, a row out of range and an unknown
// column all give an empty string, which matches neither "0" nor "1" in the callers' tests.
QString ListaConceptos::Dato(const QString& columna, int fila) const
{
    const int f = fila > 0 ? fila : grd->ActiveRow();
    if (grd->MaxRows() < 1 || f < 1 || f > grd->MaxRows())
        return QString();
    return FuncionesVarias::GrillaDatoLeer(grd, columna, f).value_or(QString());
}

// A hidden row does not count, so a command cannot act on a row the user does not see.
bool ListaConceptos::HayFilaActiva() const
{
    const int f = grd->ActiveRow();
    return grd->MaxRows() > 0 && f >= 1 && f <= grd->MaxRows() && !grd->RowHidden(f);
}

// Changes only the text and icon; AnularActivar reads the state from the row itself. A row with
// "0" offers "Anula&r", one with "1" offers "Activa&r". An empty grid keeps the last text.
void ListaConceptos::ActualizarBotonAnular(int fila)
{
    if (grd->MaxRows() < 1)
        return;
    // With no row chosen the button offers the usual command.
    const bool activa = (fila < 1 && grd->ActiveRow() < 1) || Dato(QStringLiteral("Anulado"), fila).trimmed() == QLatin1String("0");
    cmdAnular->setText(activa ? QStringLiteral("Anula&r") : QStringLiteral("Activa&r"));
    cmdAnular->setIcon(QApplication::style()->standardIcon(activa ? QStyle::SP_DialogCancelButton
                                                                  : QStyle::SP_DialogApplyButton));
}

void ListaConceptos::EmpresaElegida()
{
    const QString texto = cboEmpresa->currentText().trimmed();
    // An empty or unknown company falls back to every company. Ticking the box runs TodasCambiada,
    // which clears the combo and loads, so nothing is loaded here.
    if (texto.isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa)) {
        chkTodasEmpresas->setChecked(true);
        return;
    }
    {
        // Without the blocker, unticking would run TodasCambiada, which moves the focus to the
        // combo.
        const QSignalBlocker bloqueo(chkTodasEmpresas);
        chkTodasEmpresas->setChecked(false);
    }
    CargarLista();
    FormatearGrilla();
}

void ListaConceptos::TodasCambiada(bool todas)
{
    if (todas) {
        {
            // Clearing the combo must not be taken for a choice of company; the load below is the
            // only one wanted.
            const QSignalBlocker bloqueo(cboEmpresa);
            cboEmpresa->setCurrentIndex(-1);
            cboEmpresa->setEditText(QString());
        }
        CargarLista();
        FormatearGrilla();
        return;
    }
    // Unticking with no company written proposes the user's own. This branch loads nothing itself:
    // a new index in the combo does it through EmpresaElegida.
    if (cboEmpresa->currentText().trimmed().isEmpty()) {
        cboEmpresa->setEditText(Aplicacion()->Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa);
    }
    if (cboEmpresa->isVisible())
        cboEmpresa->setFocus();
}

void ListaConceptos::Agregar()
{
    // The method is public and can be called without a click, so the button's state is checked as
    // the permission.
    if (!cmdAgregar->isEnabled())
        return;
    AbrirEditor(0);
    Releer();
}

void ListaConceptos::Modificar()
{
    if (!cmdModificar->isEnabled())
        return;
    if (!HayFilaActiva()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    // An annulled row has to be re-activated before it can be modified.
    if (Dato(QStringLiteral("Anulado")).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(m_textos.Anulado);
        return;
    }
    AbrirEditor(1);
    Releer();
}

// Viewing changes nothing, so unlike the other row commands it does not read the list again.
void ListaConceptos::Consultar()
{
    if (!HayFilaActiva()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    AbrirEditor(2);
}

void ListaConceptos::AnularActivar()
{
    if (!cmdAnular->isEnabled())
        return;
    if (!HayFilaActiva()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    // Both values are taken from the row before the question, so the answer applies to the row
    // that was active when the command began.
    const QString id = Dato(QStringLiteral("Id")).trimmed();
    const QString anulado = Dato(QStringLiteral("Anulado")).trimmed();
    const bool activar = anulado == QLatin1String("1");
    if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ") + (activar ? QStringLiteral("Activar") : QStringLiteral("Anular"))
                               + QLatin1Char(' ') + m_textos.Objeto + QLatin1Char('?'),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"), this)
        == vb::vbYes) {
        ClsAplicacion& app = *Aplicacion();
        // The procedure receives the row's present state, not the wanted one: "0" for a row to
        // annul, "1" for a row to re-activate.
        const int retorno = app.EjecutarSQL(Llamada::ConRetorno(m_textos.Anular).Texto(id).Texto(anulado).Texto(app.Usuario));
        // -1: the call failed and the driver has said why.
        if (retorno < 0)
            return;
        // Only 0 is success. A 3, for example, shows the error text and leaves the list as it was,
        // without reading it again.
        if (retorno != 0) {
            Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation,
                               QStringLiteral("Atención!"), this);
            return;
        }
        Plataforma::MsgBox(anulado == QLatin1String("0") ? m_textos.Anulo : m_textos.Activo, vb::vbInformation, QString(), this);
    }
    // Also reached when the user answers no; the list is then simply read again.
    Releer();
}

void ListaConceptos::Imprimir()
{
    if (grd->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún Tipo de Concepto para Imprimir."));
        grd->setFocus();
        return;
    }
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    // The clearing has to come before the assignments below, which it would otherwise undo.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(m_textos.Reporte);
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // The report takes the first three characters of the company, while the grid query takes the
    // whole text: "001 - Norte" gives "001", and an empty combo gives an empty parameter.
    reporte->StoredProcParam[0] = cboEmpresa->currentText().left(3);
    reporte->StoredProcParam[1] = chkMuestraAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    reporte->Formulas[0] = QStringLiteral("fUsuario = ") + FuncionesVarias::EntreComillas(Aplicacion()->Usuario);
    // Runs the report with what was set above, so it has to stay the last step.
    reporte->SetAction(1);
}

#include "moc_ListaConceptos.cpp"
