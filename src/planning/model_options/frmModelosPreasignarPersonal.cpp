/*
 * Chooses the two drivers and the attendant pre-assigned to a model, each picked from the staff of
 * a company chosen beside it. Form_Load reads the ids, the companies and the current crew from one
 * multi-result query, then selects them in the combos. After that, a change of company reloads the
 * staff list of its role through CargarPersonal. PersonaElegida turns the state of a role into a
 * person id, or -1 for nobody, and both the check for unsaved changes and Grabar compare those ids
 * with the loaded ones.
 */
#include "frmModelosPreasignarPersonal.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "ui/ComboBusqueda.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosPreasignarPersonalInterno {

const QString kDuplicado = QStringLiteral("Un conductor no puede estar como conductor 1 y 2 en el mismo servicio");
const QString kAyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)");

// The item data of the combo's item when its text is that item's; -1 otherwise.
int Elegido(const QComboBox* combo)
{
    const int i = combo->currentIndex();
    if (i < 0 || combo->currentText() != combo->itemText(i))
        return -1;
    return combo->itemData(i).toInt();
}

// Gives the first item with that data. The -1 for a missing one can go straight to SetListIndex,
// which then leaves nothing selected.
int IndiceDeDato(const QComboBox* combo, int dato)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == dato)
            return i;
    return -1;
}

} // namespace frmModelosPreasignarPersonalInterno
} // namespace

frmModelosPreasignarPersonal::frmModelosPreasignarPersonal(QWidget* padre)
    : Ventana(padre, QStringLiteral("Personal Preasignado"))
{
    namespace I = frmModelosPreasignarPersonalInterno;
    cmbEmpresasConductor1 = Control<CuadroCombo>("cmbEmpresasConductor1");
    cmbEmpresasConductor2 = Control<CuadroCombo>("cmbEmpresasConductor2");
    cmbEmpresasAzafata = Control<CuadroCombo>("cmbEmpresasAzafata");
    cmbConductor1 = Control<CuadroCombo>("cmbConductor1");
    cmbConductor2 = Control<CuadroCombo>("cmbConductor2");
    cmbAzafata = Control<CuadroCombo>("cmbAzafata");
    cmdEmpresasConductor1 = Control<QPushButton>("cmdEmpresasConductor1");
    cmdEmpresasConductor2 = Control<QPushButton>("cmdEmpresasConductor2");
    cmdEmpresasAzafata = Control<QPushButton>("cmdEmpresasAzafata");
    cmdConductor1 = Control<QPushButton>("cmdConductor1");
    cmdConductor2 = Control<QPushButton>("cmdConductor2");
    cmdAzafata = Control<QPushButton>("cmdAzafata");
    fraFueraLinea = Control<QGroupBox>("fraFueraLinea", QStringLiteral("Preasignación actual"));
    lblConductor1 = Control<QLabel>("lblConductor1");
    lblEmpresaConductor1 = Control<QLabel>("lblEmpresaConductor1");
    lblConductor2 = Control<QLabel>("lblConductor2");
    lblEmpresaConductor2 = Control<QLabel>("lblEmpresaConductor2");
    lblAzafata = Control<QLabel>("lblAzafata");
    lblEmpresaAzafata = Control<QLabel>("lblEmpresaAzafata");
    cmdAlta = Control<QPushButton>("cmdAlta", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    // Indexed by role number in the loop below, so the rows must stay in the order of Rol.
    const struct {
        QPushButton* botonEmpresa;
        QPushButton* boton;
        const char* titulo;
        const char* ayuda;
    } botones[] = {{cmdEmpresasConductor1, cmdConductor1, "Conductor 1", "CTRL-S para la selección del conductor 1"},
                   {cmdEmpresasConductor2, cmdConductor2, "Conductor 2", "CTRL-S para la selección del conductor 2"},
                   {cmdEmpresasAzafata, cmdAzafata, "Azafata", "CTRL-S para la selección del conductor 3"}};
    for (int r = 0; r < CantidadRoles; ++r) {
        const Rol rol = Rol(r);
        CuadroCombo* empresa = De(rol).empresa;
        empresa->setMinimumWidth(220);
        ComboBusqueda::Unir(empresa, botones[r].botonEmpresa,
                            {.Titulo = QStringLiteral("Empresas"),
                             .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                             .AyudaBoton = I::kAyudaBoton,
                             .AlEscribir = ComboBusqueda::Validar::Codigo,
                             .Enter = ComboBusqueda::ConEnter::Valida});
        connect(empresa, &QComboBox::currentIndexChanged, this, [this, rol, empresa](int i) {
            // Losing the selection, as while a text is being typed, leaves the staff list as it
            // is; it is reloaded once a company is selected.
            if (i >= 0)
                CargarPersonal(rol, empresa->itemData(i).toInt());
        });
        connect(empresa, &CuadroCombo::LostFocus, this, [this, rol] { SalirEmpresa(rol); });

        CuadroCombo* personal = De(rol).personal;
        personal->setMinimumWidth(280);
        auto* busqueda = ComboBusqueda::Unir(personal, botones[r].boton,
                                             {.Titulo = QLatin1String(botones[r].titulo),
                                              .Ayuda = QString::fromUtf8(botones[r].ayuda),
                                              .AyudaBoton = I::kAyudaBoton,
                                              .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
        connect(busqueda, &ComboBusqueda::Elegido, this, [this, personal] { ValidarCombo2(personal); });
        // Marks the role as touched by the user. Selections made during loading must not count,
        // since PersonaElegida would then take an unlisted person as removed.
        const auto cambio = [this, rol] {
            if (!m_cargando)
                m_cambiado[rol] = true;
        };
        connect(personal, &QComboBox::currentIndexChanged, this, cambio);
        // Typing or clearing text may leave the index unchanged, so the index signal alone would
        // miss it.
        connect(personal, &QComboBox::editTextChanged, this, cambio);
    }

    namespace F = Formulario;
    F::Poner(fraFueraLinea,
             F::Campos({{EstiloNegrita::Titulo(fraFueraLinea, QStringLiteral("Conductor 1")), lblConductor1, lblEmpresaConductor1},
                        {EstiloNegrita::Titulo(fraFueraLinea, QStringLiteral("Conductor 2")), lblConductor2, lblEmpresaConductor2},
                        {EstiloNegrita::Titulo(fraFueraLinea, QStringLiteral("Azafata")), lblAzafata, lblEmpresaAzafata}})
                 .EstiraColumna(1, 3)
                 .EstiraColumna(2, 2));
    F::Poner(this, F::Columna({F::Campos({{"Empresa", cmbEmpresasConductor1, cmdEmpresasConductor1, F::Espacio(12),
                                           "Conductor &1", cmbConductor1, cmdConductor1},
                                          {"Empresa", cmbEmpresasConductor2, cmdEmpresasConductor2, F::Espacio(12),
                                           "Conductor &2", cmbConductor2, cmdConductor2},
                                          {"Empresa", cmbEmpresasAzafata, cmdEmpresasAzafata, F::Espacio(12), "&Azafata",
                                           cmbAzafata, cmdAzafata}})
                                   .EstiraColumna(1, 2)
                                   .EstiraColumna(5, 3),
                               fraFueraLinea, F::Botones({}, {cmdAlta, cmdCancelar})}));

    connect(cmdAlta, &QPushButton::clicked, this, &frmModelosPreasignarPersonal::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({this});
}

// The combos may still signal while the dialog goes.
frmModelosPreasignarPersonal::~frmModelosPreasignarPersonal()
{
    // Qt deletes the child widgets in the base destructor, when the members of this class are
    // already gone. A combo that signals then would run the lambdas above on them, so the
    // connections are cut first.
    for (QObject* hijo : findChildren<QObject*>())
        disconnect(hijo, nullptr, this, nullptr);
}

// Gathers what differs between the roles, so that the other methods can loop over them. Both
// drivers share one staff procedure; the last value is the role code Grabar sends.
frmModelosPreasignarPersonal::Partes frmModelosPreasignarPersonal::De(Rol rol) const
{
    switch (rol) {
    case Conductor1:
        return {cmbEmpresasConductor1, cmbConductor1, lblConductor1, lblEmpresaConductor1, "Personal_Choferes_ComboPorEmpresa", "C1"};
    case Conductor2:
        return {cmbEmpresasConductor2, cmbConductor2, lblConductor2, lblEmpresaConductor2, "Personal_Choferes_ComboPorEmpresa", "C2"};
    default:
        return {cmbEmpresasAzafata, cmbAzafata, lblAzafata, lblEmpresaAzafata, "Personal_Azafatas_ComboPorEmpresa", "AZ"};
    }
}

bool frmModelosPreasignarPersonal::ValidarCombo2(QComboBox* combo) { return FuncionesVarias::ComboValidarCodigo(combo); }

bool frmModelosPreasignarPersonal::Form_Load()
{
    // While this is set, signals raised by filling the combos do not mark roles as changed.
    m_cargando = true;
    // No company listed yet, so the first CargarPersonal of each role does query even when the
    // window is loaded again.
    m_empresaListada = {-1, -1, -1};
    CargarDiseno();
    m_cambiado = {};
    m_cargando = false;
    // Without the model there is nothing to store the crew under.
    cmdAlta->setEnabled(m_modeloId >= 0);
    return true;
}

// The results arrive in a fixed order: the ids, the companies, then the current person of each
// role in the order of Rol. Each one must be used before the next is read. If a result is missing
// the method stops there, and no initial selection is made for any role.
void frmModelosPreasignarPersonal::CargarDiseno()
{
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQLMR(false,
                             Llamada(QStringLiteral("frmModelosPersonalPreasignado_Design"))
                                 .Texto(ModeloEmpresa)
                                 .Texto(ModeloCodigo)
                                 .Texto(app->Usuario),
                             false))
        return;
    m_modeloId = app->Campo(QStringLiteral("ModeloId")).trimmed().toInt();
    m_empresaId = app->Campo(QStringLiteral("EmpresaId")).trimmed().toInt();
    m_usuarioId = app->Campo(QStringLiteral("UsuarioId")).trimmed().toInt();
    if (!app->HayMasResultados())
        return;
    app->ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    CargarEmpresas();
    for (int r = 0; r < CantidadRoles; ++r) {
        if (!app->HayMasResultados())
            return;
        CargarActual(Rol(r), app->ConsultarSQLMR(r == Azafata, Sentencia::Pendiente(), false));
    }
    // Done in a second loop because ElegirInicial runs queries of its own through the same
    // application object, which has to wait until the pending results have been read.
    for (int r = 0; r < CantidadRoles; ++r)
        ElegirInicial(Rol(r));
}

void frmModelosPreasignarPersonal::CargarEmpresas()
{
    ClsAplicacion* app = Aplicacion();
    // The same rows are walked once per role, hence the MoveFirst in each turn.
    for (int r = 0; r < CantidadRoles; ++r) {
        CuadroCombo* combo = De(Rol(r)).empresa;
        // Qt selects the first item added to an empty combo and signals it. Unblocked, that would
        // start a staff query in the middle of reading the company rows.
        const QSignalBlocker silencio(combo);
        combo->clear();
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            combo->AddItem(app->Campo(QStringLiteral("Codigo")).trimmed() + QLatin1Char(' ')
                               + app->Campo(QStringLiteral("Descripcion")).trimmed(),
                           app->Campo(QStringLiteral("EmpresaId")).trimmed().toInt());
        // Undoes the selection Qt made when the first item was added.
        combo->SetListIndex(-1);
    }
}

// Without a row the role has nobody: the labels are emptied and both ids become -1, the same value
// Elegido gives for no choice, so the two can be compared.
void frmModelosPreasignarPersonal::CargarActual(Rol rol, bool conFila)
{
    ClsAplicacion* app = Aplicacion();
    const Partes p = De(rol);
    p.nombre->setText(conFila ? app->Campo(QStringLiteral("Nombre")).trimmed() : QString());
    p.empresaActual->setText(conFila ? app->Campo(QStringLiteral("Empresa")).trimmed() : QString());
    m_empresaCargada[rol] = conFila ? app->Campo(QStringLiteral("EmpresaId")).trimmed().toInt() : -1;
    m_personaCargada[rol] = conFila ? app->Campo(QStringLiteral("PersonalId")).trimmed().toInt() : -1;
}

void frmModelosPreasignarPersonal::ElegirInicial(Rol rol)
{
    namespace I = frmModelosPreasignarPersonalInterno;
    const Partes p = De(rol);
    // A role with nobody assigned starts on the model's own company.
    const int empresa = m_empresaCargada[rol] != -1 ? m_empresaCargada[rol] : m_empresaId;
    const int i = I::IndiceDeDato(p.empresa, empresa);
    // The company is not in the list, so its staff cannot be offered. The loaded person id is
    // kept, and PersonaElegida still returns it while the role is untouched.
    if (i < 0) {
        p.personal->clear();
        return;
    }
    p.empresa->SetListIndex(i);
    // Selecting the company normally has loaded the list through its signal already, and this call
    // then returns at once. It matters when the index was already the right one and nothing was
    // signalled.
    CargarPersonal(rol, empresa);
    if (m_personaCargada[rol] != -1)
        p.personal->SetListIndex(I::IndiceDeDato(p.personal, m_personaCargada[rol]));
}

void frmModelosPreasignarPersonal::CargarPersonal(Rol rol, int empresaId)
{
    // Selecting the same company again must not empty the list and lose the person chosen.
    if (empresaId == m_empresaListada[rol])
        return;
    m_empresaListada[rol] = empresaId;
    // The staff combo's signals are blocked below, so the change is recorded here. After a change
    // of company with no new person picked, the role therefore counts as empty, not as keeping the
    // loaded person.
    if (!m_cargando)
        m_cambiado[rol] = true;
    const Partes p = De(rol);
    ClsAplicacion* app = Aplicacion();
    const QSignalBlocker silencio(p.personal);
    p.personal->clear();
    if (app->ConsultarSQLMR(true, Llamada(QLatin1String(p.procedimiento)).Entero(empresaId), false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            p.personal->AddItem(app->Campo(QStringLiteral("Nombre")).trimmed(),
                                app->Campo(QStringLiteral("PersonalId")).trimmed().toInt());
    }
    // Leaves nobody selected, so the first person of the list is not taken as a choice.
    p.personal->SetListIndex(-1);
}

// A company left with a text that is no item goes back to the model's.
void frmModelosPreasignarPersonal::SalirEmpresa(Rol rol)
{
    namespace I = frmModelosPreasignarPersonalInterno;
    CuadroCombo* combo = De(rol).empresa;
    // The window still holds this combo as its focus widget, for instance when another window was
    // activated, so the user has not really moved on.
    if (combo->window()->focusWidget() == combo)
        return;
    if (!combo->currentText().isEmpty() && ValidarCombo2(combo))
        return;
    // The index change signals and reloads the staff of the model's company. If that company is
    // not listed, the combo is left without a selection.
    combo->SetListIndex(I::IndiceDeDato(combo, m_empresaId));
}

// With person 57 loaded but missing from the list, an untouched role gives 57; once the user
// changes it, it gives -1 until someone is picked, and picking 60 gives 60.
int frmModelosPreasignarPersonal::PersonaElegida(Rol rol) const
{
    const int elegido = frmModelosPreasignarPersonalInterno::Elegido(De(rol).personal);
    // A person no longer listed stays pre-assigned until the role is changed.
    if (elegido == -1 && !m_cambiado[rol])
        return m_personaCargada[rol];
    return elegido;
}

// Compares the resulting ids and not the touched marks, so choosing another person and then going
// back to the loaded one is no change.
bool frmModelosPreasignarPersonal::HayCambiosSinGuardar() const
{
    for (int r = 0; r < CantidadRoles; ++r)
        if (PersonaElegida(Rol(r)) != m_personaCargada[r])
            return true;
    return false;
}

void frmModelosPreasignarPersonal::Grabar()
{
    namespace I = frmModelosPreasignarPersonalInterno;
    std::array<int, CantidadRoles> personas{};
    for (int r = 0; r < CantidadRoles; ++r)
        personas[r] = PersonaElegida(Rol(r));
    // Compares the three roles together; one different id is enough to go on to the save.
    if (personas == m_personaCargada) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay cambios para Guardar"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("Guardar las modificaciones y salir?"), vb::vbYesNo | vb::vbQuestion,
                           QStringLiteral("Guardar"))
        != vb::vbYes)
        return;
    const int c1 = personas[Conductor1], c2 = personas[Conductor2], az = personas[Azafata];
    // No person may hold two roles, the attendant's included, while -1 may repeat because it means
    // nobody. Ids 57, -1, -1 pass; 57, 60, 57 are refused.
    if ((c1 != -1 && (c1 == c2 || c1 == az)) || (c2 != -1 && c2 == az)) {
        FuncionesVarias::MostrarMensaje(I::kDuplicado);
        return;
    }
    // Sends a call for each role, changed or not, in one batch. An empty role goes with -1 as its
    // person.
    LoteLlamadas lote;
    for (int r = 0; r < CantidadRoles; ++r)
        lote << Llamada(QStringLiteral("Modelos_Personal_Preasignado_Insertar"))
                    .Entero(m_modeloId)
                    .Texto(QLatin1String(De(Rol(r)).codigo))
                    .Entero(personas[r])
                    .Entero(m_usuarioId);
    // The driver's message said why; the choices stay for another try.
    if (Aplicacion()->EjecutarSQL(lote) == -1)
        return;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se preasigno el personal seleccionado"), vb::vbInformation);
    CerrarGuardado();
}

ZOLM_VENTANA(frmModelosPreasignarPersonal)

#include "moc_frmModelosPreasignarPersonal.cpp"
