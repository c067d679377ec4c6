/*
 * Builds and runs the window that prints a location report by the stops of a traffic agency, for
 * one day and by origin or destination. The constructor makes the controls and their connections,
 * Form_Load fills them, and Imprimir checks the choices and hands them to the program's shared
 * report control. The agency list depends on the first company combo, so CargarAgencias runs again
 * when a company is picked or its "all" box changes. m_muestra and m_todasEmpresasServicio carry
 * the user's choices to Imprimir, and m_forma holds the title, report files and wording that vary.
 */
#include "ReporteUbicacionAgencias.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "ComboBusqueda.h"
#include "FuncionesVarias.h"
#include "FuncionesVarias_Grillas.h"
#include "FuncionesVarias_Reportes.h"
#include "NEEDED1.h"

ReporteUbicacionAgencias::ReporteUbicacionAgencias(QWidget* padre, const Forma& forma)
    : Ventana(padre, forma.Titulo)
    , m_forma(forma)
{
    auto* fraParadas = Control<QGroupBox>("fraParadas", QStringLiteral("Paradas de Agencias de Tráfico"));
    // cmbEmpresas only filters the agency list; cmbEmpresa, in the next group, is the service's
    // company and goes to the report.
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbEmpresas->setToolTip(QStringLiteral("CTRL-S para la selección de Empresas"));
    cmdSeleccionarEmpresas = Control<QPushButton>("cmdSeleccionarEmpresas");
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    cmbAgenciasTrafico = Control<CuadroCombo>("cmbAgenciasTrafico");
    cmbAgenciasTrafico->setToolTip(QStringLiteral("CTRL-S para la selección de Agencias"));
    cmdSeleccionarAgencias = Control<QPushButton>("cmdSeleccionarAgencias");
    cboCabeceradeTrafico = Control<CuadroCombo>("cboCabeceradeTrafico");
    cmdSeleccionarAgenciaCabeceraTrafico = Control<QPushButton>("cmdSeleccionarAgenciaCabeceraTrafico");
    for (CuadroCombo* combo : {cmbEmpresas, cmbAgenciasTrafico, cboCabeceradeTrafico})
        combo->setMinimumContentsLength(28);
    auto* lblEmpresas = Control<QLabel>("lblEmpresas", QStringLiteral("&Empresa"));
    lblEmpresas->setBuddy(cmbEmpresas);
    auto* lblAgencias = Control<QLabel>("lblAgencias", QStringLiteral("&Agencias de Tráfico"));
    lblAgencias->setBuddy(cmbAgenciasTrafico);
    auto* lblCabecera = Control<QLabel>("lblCabecera", QStringLiteral("&Cabecera de Tráfico"));
    lblCabecera->setBuddy(cboCabeceradeTrafico);
    auto* paradas = new QGridLayout(fraParadas);
    paradas->addWidget(lblEmpresas, 0, 0);
    paradas->addWidget(cmbEmpresas, 0, 1);
    paradas->addWidget(cmdSeleccionarEmpresas, 0, 2);
    paradas->addWidget(chkTodasEmpresas, 0, 3);
    paradas->addWidget(lblAgencias, 1, 0);
    paradas->addWidget(cmbAgenciasTrafico, 1, 1);
    paradas->addWidget(cmdSeleccionarAgencias, 1, 2);
    paradas->addWidget(lblCabecera, 2, 0);
    paradas->addWidget(cboCabeceradeTrafico, 2, 1);
    paradas->addWidget(cmdSeleccionarAgenciaCabeceraTrafico, 2, 2);

    auto* fraServicio = Control<QGroupBox>("fraServicio", QStringLiteral("Para Servicio de"));
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(28);
    cmbEmpresa->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    cmdEmpresaSeleccionar = Control<QPushButton>("cmdEmpresaSeleccionar");
    chkTodasEmpresa = Control<QCheckBox>("chkTodasEmpresa", QStringLiteral("Toda&s"));
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("E&mpresa"));
    lblEmpresa->setBuddy(cmbEmpresa);
    auto* servicio = new QHBoxLayout(fraServicio);
    servicio->addWidget(lblEmpresa);
    servicio->addWidget(cmbEmpresa, 1);
    servicio->addWidget(cmdEmpresaSeleccionar);
    servicio->addWidget(chkTodasEmpresa);

    auto* fraMuestra = Control<QGroupBox>("fraMuestra", QStringLiteral("Mostrado Por"));
    fpFecha = Control<fpDateTime>("fpFecha");
    fpFecha->setMaximumWidth(100);
    auto* lblFecha = Control<QLabel>("lblFecha", QStringLiteral("&Fecha"));
    lblFecha->setBuddy(fpFecha);
    // Index 0 is origin and 1 is destination; Imprimir picks the report file and the title by that
    // number.
    Muestra[1] = Control<QRadioButton>("Muestra", QStringLiteral("&Destino [Llegando...]"));
    Muestra[0] = Control<QRadioButton>("Muestra", QStringLiteral("&Origen [Saliendo...]"));
    auto* muestra = new QHBoxLayout(fraMuestra);
    muestra->addWidget(lblFecha);
    muestra->addWidget(fpFecha);
    muestra->addSpacing(16);
    for (int i = 0; i < 2; ++i) {
        Muestra[i]->setProperty("Index", i);
        // clicked comes from the user and not from setChecked, so Form_Load has to set m_muestra
        // itself.
        connect(Muestra[i], &QRadioButton::clicked, this, [this, i] { m_muestra = i; });
    }
    muestra->addWidget(Muestra[0]);
    muestra->addWidget(Muestra[1]);
    muestra->addStretch();

    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdVolver);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraParadas);
    todo->addWidget(fraServicio);
    todo->addWidget(fraMuestra);
    todo->addLayout(botones);

    // Each call puts the second widget right after the first, so the pairs form one chain and
    // their order counts. A new field goes in by splitting a pair: {a, b} becomes {a, nuevo},
    // {nuevo, b}.
    setTabOrder(cmdImprimir, cmbEmpresas);
    for (auto [a, b] : {std::pair<QWidget*, QWidget*>{cmbEmpresas, cmdSeleccionarEmpresas},
                        {cmdSeleccionarEmpresas, chkTodasEmpresas}, {chkTodasEmpresas, cmbAgenciasTrafico},
                        {cmbAgenciasTrafico, cmdSeleccionarAgencias}, {cmdSeleccionarAgencias, cboCabeceradeTrafico},
                        {cboCabeceradeTrafico, cmdSeleccionarAgenciaCabeceraTrafico},
                        {cmdSeleccionarAgenciaCabeceraTrafico, cmbEmpresa}, {cmbEmpresa, cmdEmpresaSeleccionar},
                        {cmdEmpresaSeleccionar, chkTodasEmpresa}, {chkTodasEmpresa, fpFecha}, {fpFecha, Muestra[0]},
                        {Muestra[0], cmdVolver}})
        setTabOrder(a, b);

    connect(cmdImprimir, &QPushButton::clicked, this, &ReporteUbicacionAgencias::Imprimir);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(chkTodasEmpresas, &QCheckBox::toggled, this, &ReporteUbicacionAgencias::TodasEmpresasCambiada);
    connect(chkTodasEmpresa, &QCheckBox::toggled, this, &ReporteUbicacionAgencias::TodasEmpresaCambiada);

    connect(cmbEmpresas, &QComboBox::editTextChanged, this, [this] {
        // While blocked, a text that the check may write does not bring control back into this
        // handler.
        const QSignalBlocker bloqueo(cmbEmpresas);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    });
    connect(cmbEmpresas, qOverload<int>(&QComboBox::activated), this, &ReporteUbicacionAgencias::CargarAgencias);
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    });
    connect(cmbAgenciasTrafico, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbAgenciasTrafico);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgenciasTrafico);
    });
    // Leaving a combo clears a text whose code is not one of its items.
    for (CuadroCombo* combo : {cmbEmpresas, cmbEmpresa, cmbAgenciasTrafico, cboCabeceradeTrafico})
        connect(combo, &CuadroCombo::LostFocus, this, [combo] {
            const QSignalBlocker bloqueo(combo);
            // An empty text goes straight to clearing without a check. With the signals blocked,
            // clearing does not run the editTextChanged handlers.
            if (combo->currentText().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, combo))
                combo->setEditText(QString());
        });
    // The pickers (the list without pictures); the choice goes in without the combo's events.
    using B = ComboBusqueda;
    // One row per combo for the loop below. cmbEmpresas and cmbAgenciasTrafico have no shortcut
    // here because the KeyUp handler further down opens their pickers; with one here as well, the
    // same keys would have two openers.
    const struct {
        CuadroCombo* combo;
        QPushButton* boton;
        const char* titulo;
        const char* ayuda;
        B::Atajo ctrlS;
        B::ConEnter enter;
    } selectores[] = {
        {cmbEmpresas, cmdSeleccionarEmpresas, "Empresa", "Selección de Empresas (CTRL-S sobre el combo)", B::Atajo::Ninguno,
         B::ConEnter::BuscaTexto},
        {cmbAgenciasTrafico, cmdSeleccionarAgencias, "Agencias de Trafico", "Selección de Agencias (CTRL-S sobre el combo)",
         B::Atajo::Ninguno, B::ConEnter::BuscaTexto},
        {cboCabeceradeTrafico, cmdSeleccionarAgenciaCabeceraTrafico, "Agencias de Cabecera de Trafico",
         "Selección de Agencias (CTRL-S sobre el combo)", B::Atajo::Ninguno, B::ConEnter::Nada},
        {cmbEmpresa, cmdEmpresaSeleccionar, "Empresas", "Selección de empresas(CTRL-S sobre el combo)", B::Atajo::AlSoltar,
         B::ConEnter::BuscaTexto},
    };
    for (const auto& s : selectores)
        B::Unir(s.combo, s.boton,
                {.Titulo = QString::fromUtf8(s.titulo),
                 .ModoGrafico = false,
                 .AyudaBoton = QString::fromUtf8(s.ayuda),
                 .CtrlS = s.ctrlS,
                 .Enter = s.enter,
                 .ElegirEnSilencio = true});
    // The choice enters the combo silently, so activated does not fire and the agencies must be
    // reloaded from here. An empty text is ignored and leaves the list as it is.
    connect(B::De(cmbEmpresas), &B::Elegido, this, [this](const QString& elegido) {
        if (!elegido.isEmpty())
            CargarAgencias();
    });
    // Releasing Ctrl alone (so also at the end of Ctrl+S) opens the picker;
    // not at the end of a key the combo's text is edited with (Ctrl+A, Ctrl+C).
    for (CuadroCombo* combo : {cmbEmpresas, cmbAgenciasTrafico})
        connect(combo, &CuadroCombo::KeyUp, this, [combo](int* codigo, int shift) {
            // Code 17 is the Ctrl key, and bits 1 and 4 of shift are Shift and Alt. With shift 1,
            // as when Shift is still held, the condition fails and nothing opens.
            if (*codigo == 17 && !(shift & 1) && !(shift & 4) && !Plataforma::CtrlSoltadoTrasTeclaDelCampo(combo))
                B::De(combo)->Seleccionar();
        });
    NoSonCambios({this});
}

// Fills the form in dependency order: the service company, its items copied to the other company
// combo, the agencies, which need that combo's text, and last the headers. Each combo's signals
// are blocked while it is filled, so its handlers do not run half way.
bool ReporteUbicacionAgencias::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    FuncionesVarias::ConfigurarFecha(fpFecha);
    fpFecha->SetValue(RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo),
                           cmbEmpresa, sinCache);
        cmbEmpresa->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    }
    {
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->clear();
        // Copies the texts already loaded instead of asking the server again. It runs from the
        // last item to the first: A, B, C are added as C, B, A. Only texts are copied, not any
        // item data.
        for (int i = cmbEmpresa->count() - 1; i >= 0; --i)
            cmbEmpresas->addItem(cmbEmpresa->itemText(i));
        cmbEmpresas->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    // Must come after cmbEmpresas has its text, which the query sends; the blocked signals have
    // loaded nothing.
    CargarAgencias();
    {
        const QSignalBlocker bloqueo(cboCabeceradeTrafico);
        bool sinCache = false;
        Llamada cabeceras(QStringLiteral("GetCabecerasDeTrafico"));
        // The first argument is left out or sent as null, as the form asks; the 1 is added
        // afterwards because it is the second argument.
        if (m_forma.CabeceraOmitida)
            cabeceras.Omitido();
        else
            cabeceras.Nulo();
        app.ComboCargarSQL(cabeceras.Entero(1), cboCabeceradeTrafico, sinCache);
        cboCabeceradeTrafico->setEditText(QString());
        if (cboCabeceradeTrafico->count() > 0) {
            // A blank AgenciaTrafico falls back to the session's agency: "  " gives app.Agencia, "
            // 12 " gives "12".
            const QString agencia = AgenciaTrafico.trimmed().isEmpty() ? app.Agencia : AgenciaTrafico.trimmed();
            cboCabeceradeTrafico->setEditText(agencia);
            // A default that is not among the headers is removed, so the combo does not open with
            // a code it lacks.
            if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cboCabeceradeTrafico))
                cboCabeceradeTrafico->setEditText(QString());
        }
    }
    Muestra[0]->setChecked(m_forma.OrigenElegido);
    // Origin is the starting value even when OrigenElegido is false and the radio stays unmarked;
    // without a click, Imprimir uses ReporteOrigen.
    m_muestra = 0;
    return true;
}

// Reloads the agencies for the company filter, which is empty when all companies are ticked and
// otherwise the combo's full text, not only its code. The former agency is cleared, so the user
// has to choose again before Imprimir goes on.
void ReporteUbicacionAgencias::CargarAgencias()
{
    ClsAplicacion& app = *Aplicacion();
    const QSignalBlocker bloqueo(cmbAgenciasTrafico);
    bool conCache = true;
    app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Trafico_Cb2"))
                           .Texto(app.Empresa)
                           .Texto(app.Legajo)
                           .Texto(chkTodasEmpresas->isChecked() ? QString() : cmbEmpresas->currentText()),
                       cmbAgenciasTrafico, conCache);
    cmbAgenciasTrafico->setEditText(QString());
}

// Ticking empties and disables the company combo; unticking brings back the session's company if
// the text is empty and returns the focus. The text is set before CargarAgencias because the query
// reads it.
void ReporteUbicacionAgencias::TodasEmpresasCambiada()
{
    const bool todas = chkTodasEmpresas->isChecked();
    if (todas) {
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->setEditText(QString());
    } else if (cmbEmpresas->currentText().isEmpty()) {
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->setEditText(Aplicacion()->Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    cmbEmpresas->setEnabled(!todas);
    cmdSeleccionarEmpresas->setEnabled(!todas);
    CargarAgencias();
    if (!todas)
        cmbEmpresas->setFocus();
}

// Same behaviour for the service's company, without a reload because no list depends on it.
void ReporteUbicacionAgencias::TodasEmpresaCambiada()
{
    const bool todas = chkTodasEmpresa->isChecked();
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        if (todas) {
            cmbEmpresa->setEditText(QString());
        } else if (cmbEmpresa->currentText().isEmpty()) {
            cmbEmpresa->setEditText(Aplicacion()->Empresa);
            FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
        }
    }
    cmbEmpresa->setEnabled(!todas);
    cmdEmpresaSeleccionar->setEnabled(!todas);
    // Kept for Imprimir, which then skips the company check and sends a blank in its place.
    m_todasEmpresasServicio = todas;
    if (!todas)
        cmbEmpresa->setFocus();
}

// Checks agency, service company and date in that order and stops at the first that fails, with a
// message and the focus on the field. The header combo is not checked, so it may be blank when the
// report runs.
void ReporteUbicacionAgencias::Imprimir()
{
    if (cmbAgenciasTrafico->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar Una Agencia Válida"));
        cmbAgenciasTrafico->setFocus();
        return;
    }
    if (!m_todasEmpresasServicio && cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar Una Empresa de Servicio Válida"));
        cmbEmpresa->setFocus();
        return;
    }
    if (fpFecha->Vacio() || !fpFecha->Fecha().isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una Fecha válida"));
        fpFecha->setFocus();
        return;
    }
    const bool destino = m_muestra == 1;
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    // The control may still have the last report's values. This method sets formulas 0 to 3 and 6,
    // so without the clearing, slots 4 and 5 could carry over another report's formulas.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(destino ? m_forma.ReporteDestino : m_forma.ReporteOrigen);
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    const QString dia = fpFecha->Fecha().toString(QStringLiteral("dd/MM/yyyy"));
    // All companies is sent as one blank, not as an empty text.
    reporte->StoredProcParam[0] = m_todasEmpresasServicio ? QStringLiteral(" ") : FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
    reporte->StoredProcParam[1] = FuncionesVarias::ComboObtenerCodigo(cmbAgenciasTrafico);
    reporte->StoredProcParam[2] = FuncionesVarias::ComboObtenerCodigo(cboCabeceradeTrafico);
    // Both ends of the chosen day, to the minute: 05/03/2024 gives "05/03/2024 00:00" and
    // "05/03/2024 23:59".
    reporte->StoredProcParam[3] = dia + QStringLiteral(" 00:00");
    reporte->StoredProcParam[4] = dia + QStringLiteral(" 23:59");
    // Every value goes quoted with its own quotes doubled, so no text ends a formula.
    reporte->Formulas[0] = QStringLiteral("fEmpresa =  ") + FuncionesVarias::EntreComillas(cmbEmpresa->currentText().trimmed());
    // Reuses parameters 3 and 4, so they must be set before; the formulas then carry the same
    // range as the query.
    reporte->Formulas[1] = QStringLiteral("fFechaDesde = ") + FuncionesVarias::EntreComillas(reporte->StoredProcParam[3]);
    reporte->Formulas[2] = QStringLiteral("fFechaHasta = ") + FuncionesVarias::EntreComillas(reporte->StoredProcParam[4]);
    reporte->Formulas[3] = QStringLiteral("fAgenciaTrafico = ") + FuncionesVarias::EntreComillas(cmbAgenciasTrafico->currentText());
    reporte->Formulas[6] = QStringLiteral("fTitulo = ") +
        FuncionesVarias::EntreComillas(QStringLiteral("Ubicación de ") + m_forma.Ubicados +
                                       QStringLiteral(" Por Paradas de Agencias de Tráfico según ") +
                                       (destino ? QStringLiteral("Destino") : QStringLiteral("Origen")));
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Comes last, as it starts the report with the values set above.
    reporte->SetAction(1);
}

#include "moc_ReporteUbicacionAgencias.cpp"
