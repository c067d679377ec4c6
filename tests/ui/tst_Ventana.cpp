// The window base, the default instance and the named-window registry with
// its stand-ins.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Pruebas.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/CuadroCombo.h"
#include "ui/ClsSeguridad.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/VentanaPendiente.h"

// A window of the tests: counts its loads and may refuse the show.
class frmPruebaBase : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    // The title and the second text end up as windowTitle and the window's Tag; that Tag,
    // "Pruebas", is the sub-system name set in initTestCase, so the permission check has something
    // to match.
    explicit frmPruebaBase(QWidget* padre = nullptr) : Ventana(padre, QStringLiteral("Prueba"), QStringLiteral("Pruebas"))
    {
        // Qt's default tab order follows creation order, so txtUno has to be made before txtDos:
        // politicasDeTeclas expects Enter to go from the first to the second.
        txtUno = Control<QLineEdit>("txtUno");
        txtDos = Control<QLineEdit>("txtDos");
        cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"), QStringLiteral("Alta"));
        fraDatos = Control<QGroupBox>("fraDatos", QStringLiteral("Datos"));
        lblNota = Control<QLabel>("lblNota", QStringLiteral("Nota"));
        // Counts real presses, so a test can tell a key that pressed the button from one that only
        // moved the focus.
        connect(cmdAceptar, &QPushButton::clicked, this, [this] { ++Aceptados; });
    }
    using Ventana::Opciones;

    // Being a Q_PROPERTY over the member, it can be written and read by name through Fijar and
    // Leer as well as directly.
    QString Empresa;
    // Read by Form_Load, so it has to be set before the first show or load; a later change has no
    // effect because the load runs once.
    bool Rehusar = false;
    int Cargas = 0;
    int Aceptados = 0;
    QLineEdit* txtUno;
    QLineEdit* txtDos;
    QPushButton* cmdAceptar;
    QGroupBox* fraDatos;
    QLabel* lblNota;

protected:
    // Returning false refuses the show. The count goes up before the answer is given, so a refused
    // load counts too.
    bool Form_Load() override
    {
        ++Cargas;
        return !Rehusar;
    }
};

// A window whose combo's leave reaches one of its own slots, as the windows
// connect them; it notes whether the slot ran once the window was going.
class frmPruebaSalida : public Ventana {
    Q_OBJECT
public:
    explicit frmPruebaSalida(QWidget* padre = nullptr) : Ventana(padre, QStringLiteral("Salida"), QStringLiteral("Pruebas"))
    {
        cboUno = Control<CuadroCombo>("cboUno");
        txtDos = Control<QLineEdit>("txtDos");
        // Qt drops a receiver's connections in ~QObject, the last destructor to run, so a combo
        // losing the focus during destruction could still reach this slot unless the base cuts it
        // first.
        connect(cboUno, &CuadroCombo::LostFocus, this, &frmPruebaSalida::UnoAbandonado);
        // Listens to the application rather than to the combo, the second way a dying window could
        // be called. The window as context object ties the connection to its life; Yendose picks
        // which counter goes up.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget*) {
            if (antes == cboUno)
                ++(Yendose ? FocosTardios : Focos);
        });
    }
    // The body of the most derived destructor runs before those of its bases, so the flag is
    // already set when they hide the window and delete its controls.
    ~frmPruebaSalida() override { Yendose = true; }

    // The flag and the counters are static because the test reads them after deleting the window.
    // They keep their values between windows, so a test must reset them before it starts.
    static inline bool Yendose = false;
    static inline int Salidas = 0;
    static inline int SalidasTardias = 0;
    static inline int Focos = 0;
    static inline int FocosTardios = 0;
    CuadroCombo* cboUno;
    QLineEdit* txtDos;

private:
    void UnoAbandonado() { ++(Yendose ? SalidasTardias : Salidas); }
};

// A window whose values frame holds its work and a filter inside it does
// not; a field reaches the frame before the show or after it, as a search,
// a row shown or a panel built later puts one there.
class frmPruebaCambios : public Ventana {
    Q_OBJECT
public:
    explicit frmPruebaCambios(QWidget* padre = nullptr) : Ventana(padre, QStringLiteral("Cambios"), QStringLiteral("Pruebas"))
    {
        fraValores = Control<QGroupBox>("fraValores", QStringLiteral("Valores"));
        // Made by hand as a child of fraValores, so it lies inside the watched frame and only the
        // NoSonCambios call below keeps its fields from counting.
        fraFiltro = new QGroupBox(QStringLiteral("Filtro"), fraValores);
        fraFiltro->setObjectName(QStringLiteral("fraFiltro"));
        new QVBoxLayout(fraFiltro);
        txtPrevio = new QLineEdit(fraValores);
        // Belongs to the window but to no layout, and stays hidden until Campo moves it into the
        // frame for the "movido" rows.
        txtSuelto = Control<QLineEdit>("txtSuelto");
        txtSuelto->hide();
        cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
        m_filas = new QVBoxLayout(fraValores);
        m_filas->addWidget(fraFiltro);
        m_filas->addWidget(txtPrevio);
        auto* todo = new QVBoxLayout(this);
        todo->addWidget(fraValores);
        todo->addWidget(cmdCancelar);
        connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
        // Both calls name containers, not fields, and run before any of the later fields exist.
        // The rows built after the show therefore prove that fields are picked up, or left out, as
        // they arrive.
        VigilarCambios({fraValores});
        NoSonCambios({fraFiltro});
    }

    // The field the test edits, put in place as `como` says.
    QLineEdit* Campo(const QString& como)
    {
        // The "previo" case falls through all the branches: the field is already in the frame and
        // puesto stays null, so nothing is placed or shown.
        QLineEdit* campo = txtPrevio;
        QWidget* puesto = nullptr;
        if (como == QLatin1String("creado")) {
            campo = new QLineEdit(fraValores);
            m_filas->addWidget(puesto = campo);
        } else if (como == QLatin1String("movido")) {
            m_filas->addWidget(puesto = campo = txtSuelto);   // the layout reparents it
        } else if (como == QLatin1String("enUnPanel")) {
            // The panel has no parent while the field goes into it, so the frame receives a single
            // new child with the field already nested one level down. A watch that looked only at
            // direct children would miss it.
            auto* panel = new QWidget;
            campo = new QLineEdit(panel);
            (new QVBoxLayout(panel))->addWidget(campo);
            m_filas->addWidget(puesto = panel);
        } else if (como == QLatin1String("enElFiltro")) {
            campo = new QLineEdit(fraFiltro);
            fraFiltro->layout()->addWidget(puesto = campo);
        }
        // A widget added to a visible parent is not shown at once, and txtSuelto was hidden
        // explicitly, so the layout would leave it hidden. Showing the panel also shows the field
        // inside it.
        if (puesto)
            puesto->show();
        return campo;
    }

    QGroupBox* fraValores;
    QGroupBox* fraFiltro;
    QLineEdit* txtPrevio;
    QLineEdit* txtSuelto;
    QPushButton* cmdCancelar;

private:
    QVBoxLayout* m_filas;
};

// Qt Test runs the private slots in the order they are declared, all on this one object, so
// whatever a test leaves in m_seguridad is seen by the next ones.
class PruebaVentana : public QObject {
    Q_OBJECT
    ClsSeguridad m_seguridad;

private Q_SLOTS:
    void initTestCase()
    {
        // The names meet the Tags of frmPruebaBase: "Pruebas" on the window and "Alta" on
        // cmdAceptar. Their numbers, 1 and 7, are the pair that losPermisosSeAplicanAlCargar later
        // grants in a ClsRama.
        m_seguridad.ListaSubSistemas = {{1, 0, "Pruebas"}};
        m_seguridad.ListaAcciones = {{0, 7, "Alta"}};
        // A plain pointer to a member of this object: cleanupTestCase clears it so that it does
        // not outlive the test class.
        NEEDED1::Seguridad = &m_seguridad;
        RegistroVentanas::Registrar<frmPruebaBase>();
    }
    void cleanupTestCase() { NEEDED1::Seguridad = nullptr; }
    // Runs before each test function and before each data row, so scripts and recorded messages do
    // not pass from one to the next.
    void init() { Pruebas::LimpiarGanchos(); }

    void losControlesSeCreanEnUnaLinea()
    {
        frmPruebaBase v;
        QCOMPARE(v.findChild<QPushButton*>("cmdAceptar"), v.cmdAceptar);
        QCOMPARE(v.cmdAceptar->text(), QString("&Aceptar"));
        QCOMPARE(v.cmdAceptar->property("Tag").toString(), QString("Alta"));
        // Qt makes a push button inside a dialog autoDefault, and Enter in a text field would then
        // press it. The key policies depend on this being off.
        QVERIFY(!v.cmdAceptar->autoDefault());
        QCOMPARE(v.fraDatos->title(), QString("Datos"));
        QCOMPARE(v.lblNota->text(), QString("Nota"));
        QCOMPARE(v.windowTitle(), QString("Prueba"));
        QCOMPARE(v.property("Tag").toString(), QString("Pruebas"));
    }

    void laCargaCorreUnaVezAntesDeMostrarYPuedeRehusar()
    {
        frmPruebaBase v;
        // Construction alone does not load; the first show does, and the second finds the load
        // done.
        QCOMPARE(v.Cargas, 0);
        Plataforma::MostrarModal(&v);
        Plataforma::MostrarModal(&v);
        QCOMPARE(v.Cargas, 1);
        // The constructor never sets this name. It equals the class name, which is the key
        // GanchoModal::Guionar uses below to find its window.
        QCOMPARE(v.objectName(), QString("frmPruebaBase"));

        frmPruebaBase rehusada;
        rehusada.Rehusar = true;
        bool guionCorrio = false;
        Plataforma::GanchoModal::Guionar("frmPruebaBase", [&](QWidget*) { guionCorrio = true; });
        QCOMPARE(Plataforma::MostrarModal(&rehusada), 0);
        QVERIFY(!guionCorrio);
        QVERIFY(!rehusada.isVisible());
        // A plain show is refused as well, not only the modal one.
        rehusada.show();
        QVERIFY(!rehusada.isVisible());
        // exec returns at once instead of waiting on a window nobody sees.
        QCOMPARE(rehusada.exec(), int(QDialog::Rejected));
        // Three attempts, by MostrarModal, show and exec, cost one load: the refusal is
        // remembered, not asked again.
        QCOMPARE(rehusada.Cargas, 1);
    }

    void losPermisosSeAplicanAlCargar()
    {
        frmPruebaBase v;
        QVERIFY(v.cmdAceptar->isEnabled());
        // The load succeeds even though it disables the button: lacking a permission does not
        // refuse the window.
        QVERIFY(v.Cargar());
        QVERIFY(!v.cmdAceptar->isEnabled());
        // Sub-system 1 with action 7 is "Alta" in "Pruebas". A second window is needed because the
        // first has already loaded and would not apply the new permissions.
        m_seguridad.PermisosUsuario = {ClsRama{1, 7, ""}};
        frmPruebaBase conPermiso;
        QVERIFY(conPermiso.Cargar());
        QVERIFY(conPermiso.cmdAceptar->isEnabled());
        // m_seguridad is shared, so the permission is taken back for the tests that follow.
        m_seguridad.PermisosUsuario.clear();
    }

    void politicasDeTeclas()
    {
        frmPruebaBase v;
        // Must come before the show, which loads the window: with no permission granted the load
        // would disable cmdAceptar, and a disabled button ignores the key.
        v.Opciones.AplicarPermisos = false;
        v.show();
        v.activateWindow();
        // Enter on a button presses it, in any policy.
        v.cmdAceptar->setFocus();
        QTest::keyClick(v.cmdAceptar, Qt::Key_Return);
        QCOMPARE(v.Aceptados, 1);
        // Enter elsewhere moves on only when the window asks for it.
        v.txtUno->setFocus();
        QTest::keyClick(v.txtUno, Qt::Key_Return);
        // focusWidget gives the window's own focus child, whether or not the system has made the
        // window active.
        QCOMPARE(v.focusWidget(), v.txtUno);
        // The options are consulted when a key arrives, so changing them on a window already shown
        // takes effect at once.
        v.Opciones.Enter = Ventana::TeclaEnter::PasaAlSiguiente;
        QTest::keyClick(v.txtUno, Qt::Key_Return);
        QCOMPARE(v.focusWidget(), v.txtDos);
        // Escape does nothing unless the window closes on it.
        QTest::keyClick(v.txtDos, Qt::Key_Escape);
        QVERIFY(v.isVisible());
        v.Opciones.Escape = Ventana::TeclaEscape::Cierra;
        QTest::keyClick(v.txtDos, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
        // Closing only hid the window; the same object is shown again for the Alt+F4 cases.
        v.show();
        v.Opciones.AltF4 = Ventana::TeclaAltF4::Nada;
        QTest::keyClick(&v, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(v.isVisible());
        v.Opciones.AltF4 = Ventana::TeclaAltF4::Cierra;
        QTest::keyClick(&v, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!v.isVisible());
        // Still the single press from the start: neither Enter in txtUno reached the button.
        QCOMPARE(v.Aceptados, 1);
    }

    void laInstanciaPredeterminadaEsUnaHastaDescargarse()
    {
        // Asking does not create the instance, whereas Instancia does when there is none.
        QVERIFY(!Ventana::HayInstancia<frmPruebaBase>());
        frmPruebaBase* una = Ventana::Instancia<frmPruebaBase>();
        QCOMPARE(Ventana::Instancia<frmPruebaBase>(), una);
        QCOMPARE(RegistroVentanas::Instancia("frmPruebaBase"), una);
        una->Empresa = "ZOL";
        // A QPointer turns null when its object is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<frmPruebaBase> vieja(una);
        una->Descargar();
        // The slot is free as soon as Descargar returns, so the next Instancia builds a new window
        // with an empty Empresa.
        QVERIFY(!Ventana::HayInstancia<frmPruebaBase>());
        frmPruebaBase* otra = Ventana::Instancia<frmPruebaBase>();
        QVERIFY(otra->Empresa.isEmpty());
        otra->Descargar();
        // A deletion left to deleteLater waits for the event loop, which does not run inside a
        // test body. Sending the events by hand carries it out before vieja is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vieja);
    }

    void elRegistroCreaPorNombre()
    {
        // The caller owns the window made here, unlike the default instance that Ventana keeps.
        std::unique_ptr<Ventana> real = RegistroVentanas::Crear("frmPruebaBase");
        QVERIFY(qobject_cast<frmPruebaBase*>(real.get()));
        real->Fijar("Empresa", "ZOL");
        QCOMPARE(static_cast<frmPruebaBase*>(real.get())->Empresa, QString("ZOL"));
        QCOMPARE(real->Leer("Empresa").toString(), QString("ZOL"));
        QVERIFY(RegistroVentanas::Construida("frmPruebaBase"));
        QVERIFY(!RegistroVentanas::Pendientes().contains("frmPruebaBase"));
        QVERIFY(!RegistroVentanas::Crear("frmQueNoExiste"));
        QVERIFY(!RegistroVentanas::Conocida("frmQueNoExiste"));
    }

    void unaVentanaPendienteGuardaLoQueLeFijanYContestaLoQueSeLePide()
    {
        QVERIFY(RegistroVentanas::Pendientes().contains("frmReportesUsuarios"));
        frmPruebaBase llamador;
        VentanaPendiente::Responder("frmReportesUsuarios", {{"Exito", true}});
        // The next one answers as it was told; the one after it, nothing.
        for (int vez = 0; vez < 2; ++vez) {
            std::unique_ptr<Ventana> v = RegistroVentanas::Crear("frmReportesUsuarios", &llamador);
            QVERIFY(qobject_cast<VentanaPendiente*>(v.get()));
            QCOMPARE(v->objectName(), QString("frmReportesUsuarios"));
            QCOMPARE(v->windowTitle(), QString("Reportes Usuarios"));
            v->Fijar("Empresa", "ZOL").Fijar("ModeloId", 7);
            QVERIFY(v->Design());
            Plataforma::MostrarModal(v.get());
            // The list of opened windows grows by one per turn, so the turn number is the index of
            // this opening.
            QCOMPARE(Plataforma::GanchoModal::Abiertas().value(vez), QString("frmReportesUsuarios"));
        }
        // The record is kept apart from the windows, which the unique_ptr has already destroyed at
        // the end of each turn.
        const auto& aperturas = VentanaPendiente::Aperturas();
        QCOMPARE(aperturas.size(), 2);
        QCOMPARE(aperturas[0].Clase, QString("frmReportesUsuarios"));
        QCOMPARE(aperturas[0].Propiedades.size(), 2);
        QCOMPARE(aperturas[0].Propiedades[0].first, QString("Empresa"));
        QCOMPARE(aperturas[0].Propiedades[1].second.toInt(), 7);
        QVERIFY(aperturas[0].Design && aperturas[0].Mostrada);
    }

    // A combo left for another field is heard; a window deleted on the
    // screen with the focus on its combo (the focus leaves as Qt hides it,
    // its own part gone already) calls none of its slots, neither from its
    // controls nor from the application.
    void laSalidaDeUnComboSeOyeSoloConLaVentanaViva()
    {
        frmPruebaSalida::Yendose = false;
        frmPruebaSalida::Salidas = frmPruebaSalida::SalidasTardias = 0;
        frmPruebaSalida::Focos = frmPruebaSalida::FocosTardios = 0;
        // On the heap because the test itself deletes it while it is on the screen.
        auto* v = new frmPruebaSalida;
        v->show();
        QApplication::setActiveWindow(v);
        // Focus changes only reach a widget whose window is active, and activation may arrive
        // late, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->cboUno->setFocus(Qt::TabFocusReason);
        QVERIFY(v->cboUno->hasFocus());
        v->txtDos->setFocus(Qt::TabFocusReason);
        QCOMPARE(frmPruebaSalida::Salidas, 1);
        // The focus goes back to the combo so that the deletion is what takes it away.
        v->cboUno->setFocus(Qt::TabFocusReason);
        QVERIFY(v->cboUno->hasFocus());
        delete v;
        QCOMPARE(frmPruebaSalida::SalidasTardias, 0);
        QCOMPARE(frmPruebaSalida::Salidas, 1);
        // The application's focus signal, heard while the window lived, is
        // not heard as Qt hides the window going.
        QCOMPARE(frmPruebaSalida::Focos, 1);
        QCOMPARE(frmPruebaSalida::FocosTardios, 0);
    }

    // A field typed and left is work whenever it reached the watched frame:
    // Escape asks, "No" keeps it, "Sí" closes. A field in the frame's filter,
    // or filled by the program, asks nothing.
    void unCampoLlegadoDespuesDelShowSeVigila_data()
    {
        // Each row gives the word for Campo, whether a user types the value or the program sets
        // it, and whether closing should ask.
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("tipeado");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("antes del show") << "previo" << true << true;
        QTest::newRow("creado despues") << "creado" << true << true;
        QTest::newRow("movido despues") << "movido" << true << true;
        QTest::newRow("en un panel agregado despues") << "enUnPanel" << true << true;
        QTest::newRow("en el filtro, creado despues") << "enElFiltro" << true << false;
        QTest::newRow("antes del show, llenado por el programa") << "previo" << false << false;
        QTest::newRow("creado despues, llenado por el programa") << "creado" << false << false;
        QTest::newRow("movido despues, llenado por el programa") << "movido" << false << false;
    }
    void unCampoLlegadoDespuesDelShowSeVigila()
    {
        QFETCH(QString, como);
        QFETCH(bool, tipeado);
        QFETCH(bool, pregunta);
        frmPruebaCambios v;
        // The window is shown before Campo runs, so in all the cases but "previo" the field enters
        // a frame that is already loaded and watched.
        QVERIFY(Usuario::Mostrar(&v));
        QLineEdit* campo = v.Campo(como);
        QTRY_VERIFY(campo->isVisible());
        if (tipeado) {
            // Typing through the keyboard and then leaving with Tab is what a user does; the check
            // comes after the field has been left.
            QVERIFY(Usuario::Escribir(campo, "12"));
            QVERIFY(Usuario::Tab());
        } else {
            // setText emits textChanged but not textEdited and involves no key, which is what sets
            // a value filled by the program apart from typed work.
            campo->setText(QStringLiteral("12"));
        }
        QCOMPARE(v.HayCambiosSinGuardar(), pregunta);

        Pruebas::LimpiarGanchos();
        if (pregunta) {
            // The answer has to be queued before the key, because the question is asked and
            // answered while Escape is being handled.
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            // Taking the texts also empties the record, so the last check of this test sees only
            // the question from the second Escape.
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{v.PreguntaAlSalir().Texto});
            QVERIFY(v.isVisible());
            QCOMPARE(campo->text(), QStringLiteral("12"));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        }
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QTRY_VERIFY(!v.isVisible());
        QCOMPARE(Pruebas::TomarTextosMostrados(), pregunta ? QStringList{v.PreguntaAlSalir().Texto} : QStringList());
    }

    void unaPendienteEscribeSusResultadosYLosDelLlamador()
    {
        const DescripcionPendiente descripcion{"frmPruebaDialogo", "Diálogo", "", false, {"Cancelo"}, {"Exito"}};
        frmPruebaBase llamador;
        VentanaPendiente sinRespuesta(descripcion, &llamador);
        QCOMPARE(sinRespuesta.Leer("Cancelo"), QVariant(false));
        Plataforma::MostrarModal(&sinRespuesta);
        // With no answer queued the caller is left untouched. frmPruebaBase declares no Exito
        // property, so reading it gives an invalid QVariant.
        QVERIFY(!llamador.Leer("Exito").isValid());

        VentanaPendiente::Responder("frmPruebaDialogo", {{"Cancelo", true}, {"Exito", true}});
        VentanaPendiente respondida(descripcion, &llamador);
        Plataforma::MostrarModal(&respondida);
        QCOMPARE(respondida.Leer("Cancelo"), QVariant(true));
        QCOMPARE(llamador.Leer("Exito"), QVariant(true));
    }
};

// The classes with Q_OBJECT are defined in a .cpp, so their meta-object code has to be included at
// the end, after the definitions it refers to.
ZOLM_PRUEBA(PruebaVentana)
#include "tst_Ventana.moc"
