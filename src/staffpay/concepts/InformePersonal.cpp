/*
 * Collects a company, a date range and a choice of drivers, attendants or units, and turns them
 * into the parameters and formulas of a printed report. m_horasKms, fixed at construction, selects
 * between the hours and kilometres form, with units and extra options, and the plain concepts
 * form. Choosing a company reloads the people and units, choosing an entity opens its combo, and
 * Imprimir validates before it reads anything. The option tables, the radio button lists and the
 * local arrays are matched by position, so their orders must stay the same.
 */
#include "InformePersonal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <span>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

namespace {
namespace InformePersonalInterno {
// titulo labels the radio button, codigo is what the stored procedure receives and texto is what
// the report prints. The texts are UTF-8 and the codes plain ASCII, which is why they are
// converted differently.
struct Opcion {
    const char* titulo;
    const char* codigo;
    const char* texto;
};
// The position is the meaning: 0 drivers, 1 attendants, 2 units. EntidadElegida and Imprimir index
// their own arrays with it, and the concepts form takes only the first two, so units must stay
// last.
const Opcion kEntidades[] = {{"Conductores", "CO", "Conductores"}, {"Auxiliares", "AZ", "Auxiliares"}, {"Unidades", "UN", "Unidades"}};
// texto is empty because only the code of this table is used, both as a parameter and to choose
// the report file.
const Opcion kMuestra[] = {{"Detalle", "D", ""}, {"Resumen", "R", ""}};
// Position 0 must remain the complete services: it is the default, and the constructor enables
// "Unidades" only for it.
const Opcion kServicio[] = {{"Completos", "C", "Completo"}, {"Por Tramos", "I", "Por Tramos"}, {"Ambos", "A", "Completos y Por tramos"}};
const Opcion kPactados[] = {{"Kms", "KR", "Kilómetros"}, {"Kms Pactados", "KP", "Kms Pactados"}, {"Horas", "HR", "Horas"},
                            {"Horas Pactadas", "HP", "Hrs Pactadas"}};

// Names each button after its list and position, so "Servicio_2" is the third one. Qt makes radio
// buttons exclude one another among those with the same parent; all the lists start under padre,
// and the constructor then lays each one out in its own group box.
QList<QRadioButton*> Opciones(QWidget* padre, const char* nombre, std::span<const Opcion> opciones)
{
    QList<QRadioButton*> botones;
    for (std::size_t i = 0; i < opciones.size(); ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(opciones[i].titulo), padre);
        b->setObjectName(QString::fromLatin1(nombre) + QLatin1Char('_') + QString::number(i));
        botones << b;
    }
    return botones;
}

// Gives -1 when nothing is checked. ValidarDatos refuses that for the entities, while Imprimir
// takes position 0 for the other lists.
int Elegida(const QList<QRadioButton*>& botones)
{
    for (int i = 0; i < botones.size(); ++i)
        if (botones[i]->isChecked())
            return i;
    return -1;
}

// Builds the text of one report formula, the name, an equals sign and the quoted value, so callers
// pass plain text without quotes.
QString Formula(const char* nombre, const QString& valor) { return QLatin1String(nombre) + QStringLiteral(" = ") + FuncionesVarias::EntreComillas(valor); }
} // namespace InformePersonalInterno
} // namespace

InformePersonal::InformePersonal(QWidget* padre, const QString& titulo, bool horasKms) : Ventana(padre, titulo), m_horasKms(horasKms)
{
    namespace I = InformePersonalInterno;
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(24);
    cmdEmpresaSeleccionar = Control<QPushButton>("cmdEmpresaSeleccionar");
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    // The concepts form has no third button, so Entidades[2] may be used only after checking the
    // size of the list or horasKms.
    Entidades = I::Opciones(this, "Entidades", std::span(I::kEntidades).first(horasKms ? 3 : 2));
    Muestra = I::Opciones(this, "Muestra", I::kMuestra);
    Servicio = I::Opciones(this, "Servicio", I::kServicio);
    Pactados = I::Opciones(this, "Pactados", I::kPactados);
    cmbConductor = Control<CuadroCombo>("cmbConductor");
    cmbAzafata = Control<CuadroCombo>("cmbAzafata");
    cmbUnidad = Control<CuadroCombo>("cmbUnidad");
    for (CuadroCombo* c : {cmbConductor, cmbAzafata, cmbUnidad})
        c->setMinimumContentsLength(30);
    cmdConductor = Control<QPushButton>("cmdConductor");
    cmdAzafata = Control<QPushButton>("cmdAzafata");
    cmdUnidad = Control<QPushButton>("cmdUnidad");
    chkConductoresTodos = Control<QCheckBox>("chkConductoresTodos", QStringLiteral("Todos"));
    chkAzafatasTodas = Control<QCheckBox>("chkAzafatasTodas", QStringLiteral("Todas"));
    chkUnidadesTodas = Control<QCheckBox>("chkUnidadesTodas", QStringLiteral("Todas"));
    chkIncluirConceptos = Control<QCheckBox>("chkIncluirConceptos", QStringLiteral("Conceptos"));
    chkConductoresTodos->setToolTip(QStringLiteral("Incluye todos los conductores"));
    chkAzafatasTodas->setToolTip(QStringLiteral("Incluye todas las azafatas"));
    chkUnidadesTodas->setToolTip(QStringLiteral("Incluye todas las unidades"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    auto* fraPersonal = Control<QGroupBox>("fraPersonal");
    auto* fraMuestra = Control<QGroupBox>("fraMuestra", QStringLiteral("Mostrado Por:"));
    auto* fraServicio = Control<QGroupBox>("fraServicio", QStringLiteral("Para Servicio:"));
    auto* fraPactados = Control<QGroupBox>("fraPactados", QStringLiteral("Acuerdo"));
    auto* fraIncluir = Control<QGroupBox>("fraIncluir", QStringLiteral("Incluir"));
    QList<QList<F::Elemento>> personas = {{Entidades[0], cmbConductor, cmdConductor, chkConductoresTodos},
                                          {Entidades[1], cmbAzafata, cmdAzafata, chkAzafatasTodas}};
    if (horasKms)
        personas.append({Entidades[2], cmbUnidad, cmdUnidad, chkUnidadesTodas});
    F::Poner(fraPersonal, F::Campos(personas));
    F::Poner(fraMuestra, F::Columna({Muestra[0], Muestra[1]}));
    F::Poner(fraServicio, F::Columna({Servicio[0], Servicio[1], Servicio[2]}));
    F::Poner(fraPactados, F::Columna({Pactados[0], Pactados[1], Pactados[2], Pactados[3]}));
    F::Poner(fraIncluir, F::Columna({chkIncluirConceptos}));
    QList<F::Elemento> opciones = {fraMuestra};
    // The concepts form still creates the controls it does not offer and only hides them, because
    // Form_Load, EntidadElegida and Imprimir use them in both forms without checking.
    if (horasKms)
        opciones << fraServicio << fraPactados << fraIncluir;
    else
        for (QWidget* w : {static_cast<QWidget*>(fraServicio), static_cast<QWidget*>(fraPactados), static_cast<QWidget*>(fraIncluir),
                           static_cast<QWidget*>(cmbUnidad), static_cast<QWidget*>(cmdUnidad), static_cast<QWidget*>(chkUnidadesTodas)})
            w->hide();
    opciones << F::Estirar();
    F::Poner(this, F::Columna({F::Campos({{"&Empresa", F::Fila({F::Control(cmbEmpresa).Estira(1), cmdEmpresaSeleccionar})},
                                          {"&Desde", F::Fila({fpFechaDesde, cmdIgual, "&Hasta", fpFechaHasta, F::Estirar()})}}),
                               fraPersonal, F::Fila(opciones), F::Botones({}, {cmdImprimir, cmdVolver})}));

    ComboBusqueda::Unir(cmbEmpresa, cmdEmpresaSeleccionar,
                        {.Titulo = QStringLiteral("Empresas"), .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo, .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // Index -1 means no listed company is selected, and then the people and units already loaded
    // are left alone.
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            EmpresaCambiada();
    });
    UnirPersona(cmbConductor, cmdConductor, chkConductoresTodos, QStringLiteral("Conductores"), true);
    UnirPersona(cmbAzafata, cmdAzafata, chkAzafatasTodas, QStringLiteral("Auxiliar"), false);
    UnirPersona(cmbUnidad, cmdUnidad, chkUnidadesTodas, QStringLiteral("Unidades"), false);
    cmbConductor->setToolTip(QStringLiteral("CTRL-S para la selección de conductores"));
    cmbAzafata->setToolTip(QStringLiteral("CTRL-S para la selección de azafatas"));
    cmbUnidad->setToolTip(QStringLiteral("CTRL-S para la selección de unidades"));
    cmdConductor->setToolTip(QStringLiteral("Selección de conductores (CTRL-S sobre el combo)"));
    cmdAzafata->setToolTip(QStringLiteral("Selección de azafatas(CTRL-S sobre el combo)"));
    cmdUnidad->setToolTip(QStringLiteral("Selección de unidades (CTRL-S sobre el combo)"));
    // toggled fires both for the button that goes off and for the one that comes on; only the
    // latter may choose the entity.
    for (int i = 0; i < Entidades.size(); ++i)
        connect(Entidades[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada)
                EntidadElegida(i);
        });
    // "Unidades" is for complete services only.
    for (int i = 0; i < Servicio.size(); ++i)
        connect(Servicio[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            // The size test covers the concepts form, where there is no units button to enable or
            // disable.
            if (marcada && Entidades.size() > 2)
                Entidades[2]->setEnabled(i == 0);
        });
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetValue(fpFechaDesde->Value()); });
    connect(cmdImprimir, &QPushButton::clicked, this, &InformePersonal::Imprimir);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // A report: every choice here only shapes what it prints.
    NoSonCambios({this});
}

InformePersonal::~InformePersonal() = default;

void InformePersonal::UnirPersona(CuadroCombo* combo, QPushButton* boton, QCheckBox* todos, const QString& titulo,
                                  bool desmarcaTrasElegir)
{
    ComboBusqueda* b = ComboBusqueda::Unir(combo, boton,
                                           {.Titulo = titulo, .AlEscribir = ComboBusqueda::Validar::Codigo,
                                            .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                            .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // Follows typing letter by letter; text made only of spaces counts as empty and ticks the box.
    connect(combo, &QComboBox::editTextChanged, this, [todos](const QString& texto) {
        const QSignalBlocker bloqueo(todos);
        todos->setChecked(texto.trimmed().isEmpty());
    });
    connect(combo, &QComboBox::currentIndexChanged, this, [combo, todos](int i) {
        if (i >= 0 && !combo->currentText().trimmed().isEmpty()) {
            const QSignalBlocker bloqueo(todos);
            todos->setChecked(false);
        }
    });
    connect(todos, &QCheckBox::toggled, this, [combo, todos](bool marcada) {
        if (marcada) {
            if (!combo->currentText().trimmed().isEmpty()) {
                const QSignalBlocker bloqueo(combo);
                // Both calls are needed: typed text that matches no row leaves the index at -1
                // already, so setting the index would change nothing and only setEditText clears
                // it.
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
            }
        } else if (combo->currentText().trimmed().isEmpty()) {
            const QSignalBlocker bloqueo(todos);
            todos->setChecked(true);
        }
    });
    // Only the drivers' combo asks for this: a pick made through the search unticks the box
    // without looking at the combo's text.
    if (desmarcaTrasElegir)
        connect(b, &ComboBusqueda::Elegido, this, [todos] {
            const QSignalBlocker bloqueo(todos);
            todos->setChecked(false);
        });
}

bool InformePersonal::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    // The first option of each list is the default. No entity is checked, so ValidarDatos refuses
    // to print until the user chooses one.
    Muestra[0]->setChecked(true);
    Servicio[0]->setChecked(true);
    Pactados[0]->setChecked(true);
    // All three pickers start disabled; EntidadElegida enables the one that belongs to the chosen
    // entity.
    for (QWidget* w : {static_cast<QWidget*>(cmbConductor), static_cast<QWidget*>(cmdConductor), static_cast<QWidget*>(cmbAzafata),
                       static_cast<QWidget*>(cmdAzafata), static_cast<QWidget*>(cmbUnidad), static_cast<QWidget*>(cmdUnidad)})
        w->setEnabled(false);
    const QString hoy = RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy"));
    fpFechaDesde->SetValue(hoy);
    fpFechaHasta->SetValue(hoy);
    ClsAplicacion& app = *Aplicacion();
    bool buffer = false;
    {
        // Without the block, Qt would select the first company as the list fills, and
        // EmpresaCambiada would query the server for a company nobody chose.
        const QSignalBlocker bloqueo(cmbEmpresa);
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo), cmbEmpresa, buffer);
        cmbEmpresa->setCurrentIndex(-1);
    }
    // The block has ended by now, so if the validation selects the row of the user's own company,
    // EmpresaCambiada runs and loads its people.
    cmbEmpresa->setEditText(app.Empresa);
    FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    return true;
}

void InformePersonal::EmpresaCambiada()
{
    // Keeps the whole text of the row, code and name together; Imprimir later takes them apart by
    // position.
    m_empresa = cmbEmpresa->currentText().trimmed();
    ClsAplicacion& app = *Aplicacion();
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmPersonalHorasKmsPact_Design")).Texto(m_empresa), false);
    // The selection is cleared after the load, so that nobody is preselected for the new company.
    for (CuadroCombo* c : {cmbConductor, cmbAzafata}) {
        const QSignalBlocker bloqueo(c);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // m_unidades and the rows of cmbUnidad share their index, so they are emptied together and
    // filled together below. They are emptied even when no units follow, or those of the previous
    // company would remain.
    m_unidades.clear();
    {
        const QSignalBlocker bloqueo(cmbUnidad);
        cmbUnidad->clear();
    }
    // The units come as the result set after the people. m_horasKms is tested last, so the set is
    // read in both forms but its rows are used only in the one that offers units.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false) && m_horasKms) {
        const QSignalBlocker bloqueo(cmbUnidad);
        for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext()) {
            const Bus bus{app.Campo(QStringLiteral("Interno")).trimmed(), app.Campo(QStringLiteral("Dominio")).trimmed(),
                          app.Campo(QStringLiteral("Chasis")).trimmed()};
            m_unidades << bus;
            // Interno "120" with Dominio "AB123CD" is listed as "120 (AB123CD)", and as "120" when
            // it has no Dominio. Chasis is not shown but stays in m_unidades for Imprimir.
            cmbUnidad->addItem(bus.Dominio.isEmpty() ? bus.Interno : bus.Interno + QStringLiteral(" (") + bus.Dominio + QLatin1Char(')'));
        }
        // The first item added became the current one by itself, so the selection is taken away
        // again.
        cmbUnidad->setCurrentIndex(-1);
    }
    // Reads past whatever result sets remain, so that the next query on the shared application
    // object starts clean of this one.
    while (app.HayMasResultados()) {
    }
}

void InformePersonal::EntidadElegida(int tipo)
{
    const struct {
        CuadroCombo* combo;
        QPushButton* boton;
    } personas[] = {{cmbConductor, cmdConductor}, {cmbAzafata, cmdAzafata}, {cmbUnidad, cmdUnidad}};
    for (int i = 0; i < 3; ++i) {
        personas[i].combo->setEnabled(i == tipo);
        personas[i].boton->setEnabled(i == tipo);
        if (i != tipo) {
            personas[i].combo->setCurrentIndex(-1);
            personas[i].combo->setEditText(QString());
        }
    }
}

// Stops at the first problem, shows its message and puts the focus on the field to correct when
// that field is visible. Imprimir relies on it for both dates and for the entity, which it then
// uses as an array index.
bool InformePersonal::ValidarDatos()
{
    const auto falla = [](const QString& texto, QWidget* foco) {
        if (foco && foco->isVisible())
            foco->setFocus();
        FuncionesVarias::MostrarMensaje(texto);
        return false;
    };
    if (cmbEmpresa->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Debe seleccionar Una empresa Válida"), cmbEmpresa);
    // The dates are compared only when both are filled; an empty one gets its own message below.
    // Equal dates pass, so a single day is a valid range.
    if (!fpFechaDesde->Vacio() && !fpFechaHasta->Vacio() && fpFechaHasta->Fecha() < fpFechaDesde->Fecha())
        return falla(QStringLiteral("La Fecha Hasta no puede ser Menor que la Fecha Desde "), fpFechaDesde);
    if (fpFechaDesde->Vacio())
        return falla(QStringLiteral("Debe seleccionar una Fecha Desde válida"), fpFechaDesde);
    if (fpFechaHasta->Vacio())
        return falla(QStringLiteral("Debe seleccionar una Fecha Hasta válida"), fpFechaDesde);
    // There is no single control to return to here, hence the null focus that falla accepts.
    if (InformePersonalInterno::Elegida(Entidades) < 0)
        return falla(m_horasKms ? QStringLiteral("Debe seleccionar Conductores,  Auxiliares, o Unidades")
                                : QStringLiteral("Debe seleccionar Conductores o Auxiliares"),
                     nullptr);
    return true;
}

// Prefers the control held in ObjetoCrystal. The cast gives null when the variant is empty or
// holds another kind of object, and then the program's own report control is used.
Plataforma::ControlReporte* InformePersonal::Reporte() const
{
    if (auto* control = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.value<QObject*>()))
        return control;
    return FuncionesVarias::ControlReportePrograma();
}

// False means only that the input was refused. True says that the report was launched, not that it
// has finished or found data.
bool InformePersonal::Imprimir()
{
    namespace I = InformePersonalInterno;
    if (!ValidarDatos())
        return false;
    const int entidad = I::Elegida(Entidades);
    // A list with nothing checked counts as position 0, so the tables are never indexed with -1.
    // The entity needs no such floor because ValidarDatos has already required one.
    const int muestra = std::max(I::Elegida(Muestra), 0);
    const int servicio = std::max(I::Elegida(Servicio), 0);
    const int pactado = std::max(I::Elegida(Pactados), 0);
    QString persona, textoPersona;
    // Both arrays follow the order of kEntidades, since entidad indexes all three.
    const QCheckBox* todos[] = {chkConductoresTodos, chkAzafatasTodas, chkUnidadesTodas};
    const CuadroCombo* combos[] = {cmbConductor, cmbAzafata, cmbUnidad};
    if (todos[entidad]->isChecked()) {
        persona = QStringLiteral(" ");
        textoPersona = QStringLiteral("Todos");
    } else if (entidad == 2) {
        const int i = cmbUnidad->currentIndex();
        // A unit goes to the server by its chassis, although the user sees the Interno and
        // Dominio. The range check covers typed text that matches no row, where the index is -1.
        persona = i >= 0 && i < m_unidades.size() ? m_unidades[i].Chasis : QString();
        textoPersona = cmbUnidad->currentText();
    } else {
        // The person's code is taken from the first seven characters of the text: "123     NAME"
        // gives "123". A change in how the server composes these rows would change what is sent
        // here.
        persona = combos[entidad]->currentText().left(7).trimmed();
        textoPersona = combos[entidad]->currentText();
    }
    const QString codigoMuestra = QString::fromLatin1(I::kMuestra[muestra].codigo);
    const bool detalle = codigoMuestra.trimmed().toUpper() == QLatin1String("D");
    // Six report files are possible: detail or summary of the concepts form, and detail or summary
    // of the hours form, each with or without concepts. The concepts box counts only in the hours
    // form.
    QString archivo;
    if (!m_horasKms)
        archivo = detalle ? QStringLiteral("Conceptos_Personal_Detallado.rpt") : QStringLiteral("Conceptos_Personal_Resumido.rpt");
    else if (chkIncluirConceptos->isChecked())
        archivo = detalle ? QStringLiteral("Servicios_Info_HrsKms_Conceptos.rpt") : QStringLiteral("Servicios_Info_Resu_HrsKms_Conceptos.rpt");
    else
        archivo = detalle ? QStringLiteral("Servicios_Info_HrsKms.rpt") : QStringLiteral("Servicios_Info_Resu_HrsKms.rpt");
    const QString titulo = m_horasKms ? QString::fromUtf8(I::kPactados[pactado].texto) : QStringLiteral("Conceptos");
    const QString tituloServicio = m_horasKms ? QString::fromUtf8(I::kServicio[servicio].texto) : QStringLiteral("Completo");
    const QString desde = fpFechaDesde->Fecha().toString(QStringLiteral("dd/MM/yyyy"));
    const QString hasta = fpFechaHasta->Fecha().toString(QStringLiteral("dd/MM/yyyy"));

    Plataforma::ControlReporte* reporte = Reporte();
    // The control may be the one the whole program uses, so what an earlier report left in it is
    // cleared before anything is assigned.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    // The first three characters are the company code and the rest is its name: "ABC Norte" sends
    // "ABC" here and prints "Norte" through fEmpresa.
    reporte->StoredProcParam[0] = m_empresa.left(3);
    // The times make both end days count in full: 01/03/2024 to 01/03/2024 asks for that day from
    // 00:00 to 23:59.
    reporte->StoredProcParam[1] = desde + QStringLiteral(" 00:00");
    reporte->StoredProcParam[2] = hasta + QStringLiteral(" 23:59");
    reporte->StoredProcParam[3] = QString::fromLatin1(I::kEntidades[entidad].codigo);
    reporte->StoredProcParam[4] = persona;
    // Parameters go by position, and the two forms differ from the sixth on: the detail or summary
    // code is at index 6 with hours and at index 5 without. Changing the order here means changing
    // it in the procedure as well.
    if (m_horasKms) {
        reporte->StoredProcParam[5] = QString::fromLatin1(I::kPactados[pactado].codigo);
        reporte->StoredProcParam[6] = codigoMuestra;
        reporte->StoredProcParam[7] = QString::fromLatin1(I::kServicio[servicio].codigo);
    } else {
        reporte->StoredProcParam[5] = codigoMuestra;
    }
    // Every value goes in quotes, its own quotes doubled: a name never breaks the formula.
    reporte->Formulas[0] = I::Formula("fEmpresa", m_empresa.mid(3).trimmed());
    reporte->Formulas[1] = I::Formula("fFechaDesde", desde);
    reporte->Formulas[2] = I::Formula("fFechaHasta", hasta);
    reporte->Formulas[3] = I::Formula("fPactado", titulo);
    reporte->Formulas[4] = I::Formula("fPersonal", textoPersona);
    reporte->Formulas[5] = I::Formula("fServicio", tituloServicio);
    reporte->Formulas[6] = I::Formula("fTitulo", titulo);
    reporte->Formulas[7] = I::Formula("fTituloPersonal", QString::fromLatin1(I::kEntidades[entidad].texto));
    reporte->Formulas[8] = I::Formula("fUsuario", Aplicacion()->Usuario);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // This call starts the report with the properties as they stand, so every parameter, formula
    // and window setting has to be assigned before it.
    reporte->SetAction(1);
    return true;
}

void InformePersonal::closeEvent(QCloseEvent* e)
{
    // m_borrado makes the server procedure run once per window even if the close event arrives
    // again. It runs whether or not anything was printed, and is skipped when there is no
    // application object to send it through.
    if (!m_borrado && Aplicacion()) {
        m_borrado = true;
        Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Servicios_Info_HrsKms_Borrar")));
    }
    Ventana::closeEvent(e);
}

#include "moc_InformePersonal.cpp"
