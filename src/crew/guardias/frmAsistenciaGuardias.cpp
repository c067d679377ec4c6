/*
 * Registers a driver's attendance at a guard shift. Enter in the file number starts the search, a
 * driver found goes into the label, and his shifts are then fetched together with a flag telling
 * whether he is already marked present. That flag drives both the red notice and the Aceptar
 * button. The label and the grid are the working state: accepting requires both to be filled, and
 * changing the company empties both. After a successful save the window stays open for the next
 * driver.
 */
#include "frmAsistenciaGuardias.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "BusquedaConductor.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmAsistenciaGuardias::frmAsistenciaGuardias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Gestión de Asistencias"), QString())
{
    auto* fraEmpleado = Control<QGroupBox>("fraEmpleado", QStringLiteral("Seleccionar Empleado"));
    auto* fraGuardias = Control<QGroupBox>("fraGuardias", QStringLiteral("Seleccionar Guardias"));
    cboEmpresaLegajo = Control<CuadroCombo>("cboEmpresaLegajo");
    cboEmpresaLegajo->setMinimumContentsLength(22);
    cmdEmpresas = Control<QPushButton>("cmdEmpresas");
    txtLegajo = Control<fpText>("txtLegajo");
    txtLegajo->setMaximumWidth(110);
    lblLegajo = Control<QLabel>("lblLegajo");
    lblLegajo->setMinimumWidth(260);
    lblEstaPresente = Control<QLabel>("lblEstaPresente", QStringLiteral("El conductor ya está presente en la siguiente guardia"));
    lblEstaPresente->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblEstaPresente->hide();
    grdGuardias = Control<vaSpread>("grdGuardias");
    grdGuardias->SetOperationMode(ModoOperacion::Fila);
    lblOfiTraf = Control<QLabel>("lblOfiTraf");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    ComboBusqueda::Unir(cboEmpresaLegajo, cmdEmpresas,
                        {.Titulo = QStringLiteral("Gestión de Asistencias"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::Valida,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // Driver and shifts belong to the selected company, so typing or picking another one discards
    // them.
    connect(cboEmpresaLegajo, &QComboBox::editTextChanged, this, &frmAsistenciaGuardias::LimpiarConductor);
    connect(cboEmpresaLegajo, &QComboBox::activated, this, &frmAsistenciaGuardias::LimpiarConductor);

    namespace F = Formulario;
    F::Poner(fraEmpleado, F::Campos({
                              {"&Empresa", F::Fila({F::Control(cboEmpresaLegajo).Estira(1), cmdEmpresas})},
                              {"&Legajo", F::Fila({txtLegajo, F::Control(lblLegajo).Estira(1)})},
                          }));
    F::Poner(fraGuardias, F::Columna({lblEstaPresente, F::Control(grdGuardias).Estira(1)}));
    F::Poner(this, F::Columna({fraEmpleado, F::Control(fraGuardias).Estira(1),
                               F::Fila({"Oficina de Tráfico", lblOfiTraf, F::Estirar()}),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(600, 420);

    txtLegajo->installEventFilter(this);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAsistenciaGuardias::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

// Design goes first so that the controls are set up before the initial company is written into the
// combo and validated.
bool frmAsistenciaGuardias::Form_Load()
{
    Design();
    CargarDatosIniciales();
    return true;
}

bool frmAsistenciaGuardias::Design()
{
    if (m_disenioAplicado)
        return true;
    // Set before the calls run, so the design is requested once per window, even if it fails.
    m_disenioAplicado = true;
    ClsAplicacion& app = *Aplicacion();
    app.CargarControlesMR(
        this, Llamada(QStringLiteral("frmAsistenciaGuardias_Design")).Texto(app.Empresa).Texto(app.Legajo).Texto(app.Agencia),
        false);
    // The second answer brings the traffic office, and the grid gets its columns only when that
    // answer arrives.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        lblOfiTraf->setText(app.Campo(QStringLiteral("Agencia")).trimmed());
        vaSpread* g = grdGuardias;
        g->SetMaxCols(5);
        g->SetMaxRows(0);
        // Column 1 has no heading or width because it is hidden: it holds the shift id that
        // Aceptar sends.
        const std::pair<const char*, double> columnas[] = {{"", 0}, {"Emp", 4}, {"Descripción", 20}, {"Desde", 14}, {"Hasta", 14}};
        int c = 0;
        for (const auto& [titulo, ancho] : columnas) {
            // The counter is raised before use, so the first pair lands in column 1. The headings
            // are read as UTF-8 because "Descripción" has an accent that a Latin-1 reading would
            // garble.
            g->SetText(++c, 0, QString::fromUtf8(titulo));
            if (ancho > 0)
                g->SetColWidth(c, std::max(ancho, g->MaxTextColWidth(c)));
        }
        g->SetColHidden(1, true);
    }
    // The condition does the work: it steps past the remaining answers so that none is pending
    // when the next query starts.
    while (app.HayMasResultados()) {
    }
    return true;
}

void frmAsistenciaGuardias::CargarDatosIniciales()
{
    cboEmpresaLegajo->setEditText(Aplicacion()->Empresa);
    FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo);
    // Needed besides the combo's signals, which do not fire when the text set equals the one
    // already there.
    LimpiarConductor();
}

// Enter and Return in the file number search and are consumed; every other event goes on to the
// base class.
bool frmAsistenciaGuardias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtLegajo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BuscarLegajo();
            return true;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

// Notice and button always move in opposite directions, so a driver already present cannot be
// registered again with the button.
void frmAsistenciaGuardias::Presente(bool presente)
{
    lblEstaPresente->setVisible(presente);
    cmdAceptar->setEnabled(!presente);
}

// Leaves the presence notice and the Aceptar button alone; those change only through Presente.
void frmAsistenciaGuardias::LimpiarConductor()
{
    lblLegajo->clear();
    grdGuardias->SetMaxRows(0);
}

void frmAsistenciaGuardias::BuscarLegajo()
{
    using R = BusquedaConductor::Resultado;
    const QString texto = txtLegajo->text();
    const BusquedaConductor b = BusquedaConductor::Buscar(this, cboEmpresaLegajo, texto);
    // When Avisar returns true the search ends here and the typed number is not cleared. The
    // function passed in lets it drop the driver and enable Aceptar again.
    if (b.Avisar(this, txtLegajo, texto, [this] {
            LimpiarConductor();
            Presente(false);
        }))
        return;
    switch (b.Como) {
    // Cancelling the picker returns before anything is cleared, so the previous driver, his shifts
    // and the typed number all stay.
    case R::Cancelado:
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar un valor Valido"), vb::vbExclamation, QString(), this);
        txtLegajo->setFocus();
        return;
    case R::Uno:
    case R::Elegido:
        lblLegajo->clear();
        lblLegajo->setText(b.Descripcion);
        m_sinGuardias = false;
        TraerGuardias();
        break;
    default:
        break;
    }
    // The driver now shows in the label, so the field is emptied for the next number.
    txtLegajo->clear();
}

// The procedure sends two answers that must be read in order: first the presence flag, then the
// shifts.
void frmAsistenciaGuardias::TraerGuardias()
{
    FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo);
    if (cboEmpresaLegajo->currentText().isEmpty() || lblLegajo->text().isEmpty())
        return;
    ClsAplicacion& app = *Aplicacion();
    // The file number is cut from the label: "1234" followed by a blank and a name sends "1234".
    // If this first answer fails, the notice and the button keep their state.
    if (app.ConsultarSQLMR(false,
                           Llamada(QStringLiteral("Guardias_Personal_Asistencia_Grilla"))
                               .Texto(cboEmpresaLegajo->currentText())
                               .Texto(BusquedaConductor::LegajoDe(lblLegajo->text()))
                               .Texto(app.Agencia)
                               .Texto(app.Empresa)
                               .Texto(app.Usuario),
                           false))
        Presente(app.Campo(QStringLiteral("YaMarcoPresencia")).trimmed() == QLatin1String("1"));
    if (!app.HayMasResultados())
        return;
    const bool hay = app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    vaSpread* g = grdGuardias;
    g->SetMaxRows(0);
    const char* columnas[] = {"id", "empresa", "descripcion", "desde", "hasta"};
    // The ids go to column 1 and the visible data to columns 2 to 5, matching the headings set in
    // Design. A failed second answer gives no rows and ends in the message below.
    for (int fila = 1; hay && fila <= app.cantidad(); ++fila, app.MoveNext()) {
        g->SetMaxRows(fila);
        for (int c = 1; c <= 5; ++c)
            g->SetText(c, fila, app.Campo(QLatin1String(columnas[c - 1])));
    }
    // Uses up the remaining answers before any message opens or another query can start.
    while (app.HayMasResultados()) {
    }
    if (g->MaxRows() > 0) {
        g->Celdas(1, 1, 5, g->MaxRows()).SetLock(true);
        // Column 2 is the first visible one, as column 1 is hidden.
        g->SetActiveCell(2, 1);
        // Presente has already set the button: enabled means the driver can be registered, so the
        // grid takes the focus; otherwise it returns to the file number for another driver.
        if (cmdAceptar->isEnabled())
            g->setFocus();
        else
            txtLegajo->setFocus();
        return;
    }
    Plataforma::MsgBox(QStringLiteral("No hay guardias para el conductor"), vb::vbInformation, QString(), this);
    // An empty label makes Aceptar refuse, so a driver without shifts cannot be registered.
    lblLegajo->clear();
    txtLegajo->setFocus();
    m_sinGuardias = true;
}

bool frmAsistenciaGuardias::Aceptar()
{
    // Shows the message, moves the focus to the company and returns false, so each check can
    // refuse in a single return statement.
    const auto falla = [this](const QString& texto) {
        Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"), this);
        cboEmpresaLegajo->setFocus();
        return false;
    };
    if (lblLegajo->text().isEmpty())
        return falla(QStringLiteral("No ha seleccionado ningún conductor"));
    if (grdGuardias->MaxRows() < 1)
        return falla(QStringLiteral("No hay guardia seleccionada"));
    grdGuardias->SetActiveCell(2, 1);
    ClsAplicacion& app = *Aplicacion();
    // Declared outside the block so that the answer outlives it; the block ends the wait cursor
    // before any message box opens.
    RespuestaGrabacion r;
    {
        const CursorEspera espera;
        r = RespuestaGrabacion::Grabar(app, Llamada::ConRetorno(QStringLiteral("Guardias_Personal_Asistencia_Ins"))
                                                .Texto(grdGuardias->GetText(1, 1))
                                                .Texto(app.Usuario));
    }
    // A call that failed, with an answer or without one, keeps the driver and his list.
    if (!r.Aceptada()) {
        // A failure the driver showed already is not followed by a second message.
        if (!r.FalloMostrado())
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos."));
        return false;
    }
    Plataforma::MsgBox(QStringLiteral("La asistencia se registró con éxito."), vb::vbInformation, QString(), this);
    // Emptying driver and shifts keeps a second press of Aceptar from sending the same attendance
    // again.
    LimpiarConductor();
    return true;
}

ZOLM_VENTANA(frmAsistenciaGuardias)

#include "moc_frmAsistenciaGuardias.cpp"
