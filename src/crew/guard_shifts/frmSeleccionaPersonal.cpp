/*
 * Finds one staff member in two stages: a search stores the person in the m_encontrado fields and
 * the label, and accepting copies them into the values the caller reads. The search takes its
 * company from the first three characters of the combo and its file number from the text field.
 * One match is read straight from the application object, while several go through the modal grid,
 * which fills itself from that same pending answer. Changing the company drops the person found.
 * Accepting and cancelling only hide the window, so its values can still be read after the modal
 * call returns.
 */
#include "frmSeleccionaPersonal.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/guard_shifts/frmSeleccionaPersonalGrilla.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmSeleccionaPersonal::frmSeleccionaPersonal(QWidget* padre)
    : Ventana(padre, QStringLiteral("Selección de Personal"), QString())
{
    auto* marco = Control<QGroupBox>("fraSeleccion", QStringLiteral("Seleccionar Personal"));
    cboEmpresaLegajo = Control<CuadroCombo>("cboEmpresaLegajo");
    cboEmpresaLegajo->setMinimumContentsLength(24);
    cmdEmpresas = Control<QPushButton>("cmdEmpresas");
    txtLegajo = Control<fpText>("txtLegajo");
    txtLegajo->setMaximumWidth(110);
    lblLegajo = Control<QLabel>("lblLegajo");
    lblLegajo->setMinimumWidth(260);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    ComboBusqueda* empresas = ComboBusqueda::Unir(cboEmpresaLegajo, cmdEmpresas,
                                                  {.Titulo = QStringLiteral("Selección de Personal"),
                                                   .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                                                   .AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"),
                                                   .AlEscribir = ComboBusqueda::Validar::Codigo,
                                                   .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    Q_UNUSED(empresas);
    // The person found belongs to the company that was searched, so typing or picking another one
    // must clear him; otherwise Aceptar would hand back someone from the former company.
    connect(cboEmpresaLegajo, &QComboBox::editTextChanged, this, &frmSeleccionaPersonal::OlvidarEncontrado);
    connect(cboEmpresaLegajo, &QComboBox::activated, this, &frmSeleccionaPersonal::OlvidarEncontrado);

    namespace F = Formulario;
    F::Poner(marco, F::Campos({
                        {"E&mpresa", F::Fila({F::Control(cboEmpresaLegajo).Estira(1), cmdEmpresas})},
                        {"&Legajo", F::Fila({txtLegajo, F::Control(lblLegajo).Estira(1)})},
                    }));
    F::Poner(this, F::Columna({marco, F::Botones({}, {cmdAceptar, cmdCancelar})}));

    // The filter sees Enter before the field does, which lets the same key search here although
    // cmdAceptar is the default button.
    txtLegajo->installEventFilter(this);
    // Enter anywhere but in the file number accepts.
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmSeleccionaPersonal::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmSeleccionaPersonal::Cancelar);
    NoSonCambios({this});
}

// Empresa arrives as the caller's proposal. If it is blank, fails validation or selects no entry
// of the combo, the application's current company takes its place.
bool frmSeleccionaPersonal::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    bool sinCache = false;
    {
        // Blocks the combo's signals during the fill, so that loading the entries does not run
        // OlvidarEncontrado over and over.
        const QSignalBlocker silencio(cboEmpresaLegajo);
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo),
                           cboEmpresaLegajo, sinCache);
    }
    cboEmpresaLegajo->setEditText(Empresa);
    if (Empresa.trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo)
        || cboEmpresaLegajo->currentIndex() < 0) {
        cboEmpresaLegajo->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo);
    }
    // Called explicitly because editTextChanged fires only when the text really changes, and a
    // window shown again may hold the same company as before.
    OlvidarEncontrado();
    txtLegajo->setFocus();
    return true;
}

// The label and the four fields form one unit: Aceptar looks only at the label to know whether
// somebody was found, so they have to be emptied together.
void frmSeleccionaPersonal::OlvidarEncontrado()
{
    lblLegajo->clear();
    m_encontradoNombre.clear();
    m_encontradoEmpresa.clear();
    m_encontradoLegajo.clear();
    m_encontradoId.clear();
}

bool frmSeleccionaPersonal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (enter && objeto == txtLegajo) {
            Buscar();
            // Returning true consumes the key; passed on, it could reach the default button and
            // accept in the middle of a search.
            return true;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmSeleccionaPersonal::Buscar()
{
    const QString texto = txtLegajo->text();
    if (texto.trimmed().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar un valor Valido"), vb::vbExclamation, QString(), this);
        txtLegajo->setFocus();
        return;
    }
    // The company code is the first three characters: "012 Central" gives "012", and a shorter
    // text is taken whole.
    const QString empresa = cboEmpresaLegajo->currentText().left(3);
    if (empresa.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    const bool hay = app.ConsultarSQL(Llamada(QStringLiteral("Conductores_Get_Empresa")).Texto(empresa).Texto(texto));
    // A failed query counts as zero rows and so ends in the "No existe el legajo" branch.
    const int filas = hay ? app.cantidad() : 0;
    if (filas > 1) {
        // The grid reads the rows the application object still holds, so no other query may run
        // between the search above and showing it.
        frmSeleccionaPersonalGrilla* grilla = Ventana::Instancia<frmSeleccionaPersonalGrilla>();
        grilla->Empresa = empresa;
        grilla->TextoBuscar = texto;
        Plataforma::MostrarModal(grilla);
        lblLegajo->setText(grilla->Descripcion);
        m_encontradoNombre = grilla->Nombre;
        m_encontradoEmpresa = grilla->EmpresaLegajo;
        m_encontradoLegajo = grilla->Legajo;
        m_encontradoId = grilla->Id;
        grilla->Descargar();
        // An empty description means that the grid gave back nobody. The other fields were copied
        // already, so they are cleared too before asking again.
        if (lblLegajo->text().isEmpty()) {
            OlvidarEncontrado();
            Plataforma::MsgBox(QStringLiteral("Debe seleccionar un valor Valido"), vb::vbExclamation, QString(), this);
            txtLegajo->setFocus();
            return;
        }
    } else if (filas == 0) {
        Plataforma::MsgBox(QStringLiteral("No existe el legajo '") + texto + QLatin1Char('\''), vb::vbExclamation, QString(),
                           this);
        OlvidarEncontrado();
        txtLegajo->setFocus();
        return;
    } else {
        lblLegajo->setText(app.Campo(QStringLiteral("Descripcion")));
        m_encontradoNombre = app.Campo(QStringLiteral("Nombre"));
        m_encontradoEmpresa = app.Campo(QStringLiteral("Empresa")).trimmed();
        m_encontradoLegajo = app.Campo(QStringLiteral("codigo")).trimmed();
        m_encontradoId = app.Campo(QStringLiteral("Id")).trimmed();
    }
    // With the number cleared and the focus on Aceptar, the next Enter confirms the person shown.
    txtLegajo->clear();
    cmdAceptar->setFocus();
}

void frmSeleccionaPersonal::Aceptar()
{
    if (lblLegajo->text().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se ha elegido ningun empleado"));
        return;
    }
    // Only here does the person found become the result. Empresa, which came in as the proposal,
    // now carries the company of the person's own row.
    m_legajo = m_encontradoLegajo;
    m_nombre = m_encontradoNombre;
    Empresa = m_encontradoEmpresa;
    m_id = m_encontradoId;
    hide();
}

void frmSeleccionaPersonal::Cancelar()
{
    m_legajo.clear();
    m_nombre.clear();
    Empresa.clear();
    hide();
}

ZOLM_VENTANA(frmSeleccionaPersonal)

#include "moc_frmSeleccionaPersonal.cpp"
