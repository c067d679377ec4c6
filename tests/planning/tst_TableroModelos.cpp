// The planning board's commands on models: the model editor opened to create
// or modify (the rights and row values handed over, what happens when it
// closes), annulment and re-enabling, and activation for the simulation.

#include <QLabel>
#include <QPlainTextEdit>

#include "PlanificacionDePrueba.h"
#include "planning/board/frmPlanificacion.h"
#include "platform/fpText.h"

namespace {

// The board opened and searched with the session's company.
struct Tablero {
    frmPlanificacion w;
    explicit Tablero(bool baja = false)
    {
        w.Cargar();
        w.chkBaja->setChecked(baja);
        w.B_Buscar->click();
    }
    void Elegir(const QString& codigo)
    {
        const int fila = FilaDe(w.GR_PlaSer, codigo);
        QVERIFY2(fila > 0, qPrintable(codigo));
        w.GR_PlaSer->SetActiveCell(2, fila);
    }
    int Busquedas(PlanificacionDePrueba& p) { return int(p.Llamadas("Modelos_Grilla9").size()); }
};

struct PropiedadesEditor {
    QVariantMap valores;
    void Tomar(QWidget* editor)
    {
        for (const char* nombre :
             {"Titulo", "Empresa", "Codigo", "TieneServicio", "TipoOperacion", "PermisoStock", "PermisoDesStock",
              "PermisoTopeReservas", "PermisoModificarRecorrido", "PermisoInhabilitarParadas", "PermisoAgenciasTrafico",
              "PermisoPersonalPreasignado", "PermisoAsignarVuelta", "PermisoModificarClase", "PermisoPreVincularModelo",
              "PermisoItemVianda", "Ida", "VueltaCodigo", "VueltaHora", "ModeloId", "UsaNroOrdenAutomatico"})
            valores.insert(QString::fromLatin1(nombre), editor->property(nombre));
    }
};

} // namespace

class PruebaTableroModelos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the board hands over on create and modify, by the rights the user holds.
    void elEditorRecibeLosDerechosDelTablero_data()
    {
        QTest::addColumn<QStringList>("derechos");
        QTest::addColumn<bool>("modificar");
        QTest::newRow("crear con todos") << DerechosPlanificacion() << false;
        QTest::newRow("crear sin ninguno") << QStringList() << false;
        QTest::newRow("modificar con todos") << DerechosPlanificacion() << true;
        QTest::newRow("modificar sin ninguno") << QStringList() << true;
        QTest::newRow("modificar con stock y viandas")
            << QStringList{"Stockear Butacas", "Asignar Viandas", "Tope de Reserva"} << true;
    }
    void elEditorRecibeLosDerechosDelTablero()
    {
        QFETCH(QStringList, derechos);
        QFETCH(bool, modificar);
        PlanificacionDePrueba p(derechos);
        Tablero t;
        t.Elegir("1002");
        PropiedadesEditor vistas;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            vistas.Tomar(e);
            Editor(e)->cmdCancelar->click();
        });
        const int antes = t.Busquedas(p);
        (modificar ? t.w.CB_modificar_modelo : t.w.B_CreMod)->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmModelosABM4"});
        const QVariantMap& v = vistas.valores;
        auto tiene = [&](const char* derecho) { return derechos.contains(QString::fromUtf8(derecho)); };
        QCOMPARE(v["Empresa"].toString(), QString("ZOL"));
        QCOMPARE(v["TipoOperacion"].toInt(), modificar ? 1 : 0);
        QCOMPARE(v["PermisoStock"].toBool(), tiene("Stockear Butacas"));
        QCOMPARE(v["PermisoDesStock"].toBool(), tiene("DesStockear Butacas"));
        QCOMPARE(v["PermisoModificarRecorrido"].toBool(), tiene("Modificar Recorrido del Servicio"));
        QCOMPARE(v["PermisoPersonalPreasignado"].toBool(), tiene("Preasignar Personal Modelo"));
        QCOMPARE(v["PermisoAsignarVuelta"].toBool(), tiene("Modelos Asignar Vuelta"));
        QCOMPARE(v["PermisoModificarClase"].toBool(), tiene("Modificar Clase del Servicio"));
        // Rights only a saved model uses are left at their start when creating.
        QCOMPARE(v["PermisoTopeReservas"].toBool(), modificar && tiene("Tope de Reserva"));
        QCOMPARE(v["PermisoInhabilitarParadas"].toBool(), modificar && tiene("Inhabilitar Paradas de Modelos"));
        QCOMPARE(v["PermisoAgenciasTrafico"].toBool(), modificar && tiene("Asignar Agencias de Trafico"));
        QCOMPARE(v["PermisoPreVincularModelo"].toBool(), modificar && tiene("Pre-Vinculación de Modelos"));
        QCOMPARE(v["PermisoItemVianda"].toBool(), modificar && tiene("Asignar Viandas"));
        if (modificar) {
            QCOMPARE(v["Titulo"].toString(), QString("Modificación de Modelo"));
            QCOMPARE(v["Codigo"].toString(), QString("1002"));
            QCOMPARE(v["TieneServicio"].toBool(), true);
            QCOMPARE(v["Ida"].toBool(), false);
            QCOMPARE(v["VueltaCodigo"].toString(), QString("1001"));
            QCOMPARE(v["VueltaHora"].toString(), QString("07:30"));
            QCOMPARE(v["ModeloId"].toInt(), p.Valor("SELECT ModeloId FROM Modelos WHERE Modelo = '1002'").toInt());
            QCOMPARE(v["UsaNroOrdenAutomatico"].toBool(), true);
        }
        // A cancelled edit reloads nothing; the editor is unloaded.
        QCOMPARE(t.Busquedas(p), antes);
        QVERIFY(!Ventana::HayInstancia<frmModelosABM4>());
    }

    void unModeloSinServiciosNoLosTiene_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("tiene");
        QTest::newRow("con servicios") << "1001" << true;
        QTest::newRow("sin servicios") << "4007" << false;
    }
    void unModeloSinServiciosNoLosTiene()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, tiene);
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir(codigo);
        bool visto = !tiene;
        bool horaHabilitada = false;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            visto = e->property("TieneServicio").toBool();
            horaHabilitada = Editor(e)->fpHora->isEnabled();
            Editor(e)->cmdCancelar->click();
        });
        t.w.CB_modificar_modelo->click();
        QCOMPARE(visto, tiene);
        QCOMPARE(horaHabilitada, !tiene);
    }

    // A program without the older editors opens a model made with one of
    // them in the current editor, and leaves no older window behind.
    void sinLosEditoresAnterioresAbreElActual_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("primera generación") << "0201";
        QTest::newRow("segunda generación") << "0301";
        QTest::newRow("actual") << "1001";
    }
    void sinLosEditoresAnterioresAbreElActual()
    {
        QFETCH(QString, codigo);
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir(codigo);
        int generacion = 0;
        QString codigoMostrado, titulo;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            generacion = Editor(e)->Generacion.Numero;
            codigoMostrado = Editor(e)->txtCodigo->text();
            titulo = e->windowTitle();
            Editor(e)->cmdCancelar->click();
        });
        t.w.CB_modificar_modelo->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmModelosABM4"});
        QCOMPARE(generacion, 4);
        QCOMPARE(codigoMostrado, codigo);
        QCOMPARE(titulo, QString("Modificación de Modelo"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        for (const char* anterior : {"frmModelosABM2", "frmModelosABM3"})
            QVERIFY2(!Ventana::InstanciaViva(anterior), anterior);
    }

    void unaModificacionGrabadaRecargaEnLaMismaPosicion()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir("4003");
        const int fila = t.w.GR_PlaSer->ActiveRow();
        t.w.GR_PlaSer->SetActiveCell(7, fila);
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            Editor(e)->txtOrdenSalida->setText("Dársena 40");
            Editor(e)->cmdModificar->click();
        });
        const int antes = t.Busquedas(p);
        t.w.CB_modificar_modelo->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(t.Busquedas(p), antes + 1);
        QCOMPARE(t.w.GR_PlaSer->ActiveRow(), fila);
        QCOMPARE(t.w.GR_PlaSer->ActiveCol(), 7);
        QCOMPARE(Celda(t.w.GR_PlaSer, "Orden de Salida", fila), QString("Dársena 40"));
    }

    void crearVuelveAlModeloElegidoAntes()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir("4003");
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            CompletarNuevo(Editor(e), "0500");
            Editor(e)->cmdAlta->click();
        });
        t.w.B_CreMod->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(FilaDe(t.w.GR_PlaSer, "0500") > 0);
        QCOMPARE(Celda(t.w.GR_PlaSer, "Codigo", t.w.GR_PlaSer->ActiveRow()), QString("4003"));
    }

    void crearConLaGrillaVaciaAbreElEditorYEligeElNuevo()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            CompletarNuevo(Editor(e), "0501");
            Editor(e)->cmdAlta->click();
        });
        w.B_CreMod->click();
        QCOMPARE(Celda(w.GR_PlaSer, "Codigo", w.GR_PlaSer->ActiveRow()), QString("0501"));
    }

    void modificarPideUnaFilaVisible()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.CB_modificar_modelo->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        w.B_Buscar->click();
        QTest::keyClicks(w.GR_PlaSer, "zzz");
        Pruebas::LimpiarGanchos();
        w.CB_modificar_modelo->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    void elMenuAbreElEditorUnInstanteDespues()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir("2005");
        QString codigo;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            codigo = e->property("Codigo").toString();
            Editor(e)->cmdCancelar->click();
        });
        t.w.mnuPopModificar->trigger();
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QVERIFY(t.w.Timer2->isActive());
        QTRY_COMPARE(codigo, QString("2005"));
        QVERIFY(!t.w.Timer2->isActive());
    }

    // ---- annulment

    void noSeAnulaUnModeloActivoNiUnoConVuelta_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("activo") << "4003" << "AC" << "No se puede anular un modelo activo";
        QTest::newRow("activo en minúsculas") << "4003" << "ac" << "No se puede anular un modelo activo";
        QTest::newRow("con vuelta, inactivo") << "1010" << "IN" << "No se puede anular un modelo asociado a una vuelta";
    }
    void noSeAnulaUnModeloActivoNiUnoConVuelta()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, estado);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        p.Sql("UPDATE Modelos SET Estado = '" + estado + "' WHERE Modelo = '" + codigo + "'");
        Tablero t;
        t.Elegir(codigo);
        t.w.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QCOMPARE(p.Valor("SELECT Anulado FROM Modelos WHERE Modelo = '" + codigo + "'"), QString("0"));
    }

    void anularConUnComentario()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir("4005");
        QString pregunta;
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            pregunta = d->findChild<QLabel*>("lblTitulo")->text();
            d->findChild<QPushButton*>("cmdAceptar")->click();   // without a comment
            d->findChild<QPlainTextEdit*>("txtComentario")->setPlainText("Sin demanda nocturna");
            d->findChild<QPushButton*>("cmdAceptar")->click();
        });
        const int antes = t.Busquedas(p);
        t.w.cmdAnular->click();
        QCOMPARE(pregunta, QString("¿ ANULA el modelo 4005 de la empresa ZOL ?"));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Debe ingresar algun comentario", "El modelo 4005 fue anulado"}));
        QCOMPARE(p.Valor("SELECT Anulado || BajaUsuario || BajaComentario FROM Modelos WHERE Modelo = '4005'"),
                 QString("1SUPERVSin demanda nocturna"));
        QCOMPARE(t.Busquedas(p), antes + 1);
        QCOMPARE(FilaDe(t.w.GR_PlaSer, "4005"), 0);
    }

    void elServidorNoAnulaUnModeloPreVinculado()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir("4007");
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            d->findChild<QPlainTextEdit*>("txtComentario")->setPlainText("Prueba");
            d->findChild<QPushButton*>("cmdAceptar")->click();
            QVERIFY(d->isVisible());
            d->findChild<QPushButton*>("cmdCancelar")->click();
        });
        const int antes = t.Busquedas(p);
        t.w.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se puede anular un modelo pre-vinculado"});
        QCOMPARE(t.Busquedas(p), antes);
        QCOMPARE(p.Valor("SELECT Anulado FROM Modelos WHERE Modelo = '4007'"), QString("0"));
    }

    void habilitarUnModeloAnulado_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sí") << int(vb::vbYes);
        QTest::newRow("no") << int(vb::vbNo);
    }
    void habilitarUnModeloAnulado()
    {
        QFETCH(int, respuesta);
        PlanificacionDePrueba p;
        Tablero t(true);
        t.Elegir("2009");
        Plataforma::GanchoMensajes::Responder(respuesta);
        const int antes = t.Busquedas(p);
        t.w.cmdAnular->click();
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(cajas.value(0).texto, QString("¿ Desea habilitar el modelo 2009 de la empresa ZOL ?"));
        QCOMPARE(cajas.value(0).titulo, QString("Desanulación de Modelo"));
        QCOMPARE(cajas.value(0).botones, int(vb::vbYesNo));
        QCOMPARE(cajas.value(0).icono, int(vb::vbQuestion));
        const bool si = respuesta == vb::vbYes;
        QCOMPARE(p.Valor("SELECT Anulado FROM Modelos WHERE Modelo = '2009'"), si ? QString("0") : QString("1"));
        QCOMPARE(t.Busquedas(p), antes + (si ? 1 : 0));
        QCOMPARE(p.Llamadas("Modelos_Anular").size(), si ? 1 : 0);
        if (si)
            QCOMPARE(p.Llamadas("Modelos_Anular").last().argumentos, (QStringList{"ZOL", "2009", " ", "D", "SUPERV"}));
    }

    void elDobleClickEnUnAnuladoMuestraSuComentario()
    {
        PlanificacionDePrueba p;
        Tablero t(true);
        const int fila = FilaDe(t.w.GR_PlaSer, "6007");
        QVERIFY(fila == 0);   // another company's
        t.Elegir("1011");
        QString comentario;
        bool soloVolver = false;
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            comentario = d->findChild<QPlainTextEdit*>("txtComentario")->toPlainText();
            soloVolver = d->findChild<QPushButton*>("cmdVolver")->isVisible()
                      && !d->findChild<QPushButton*>("cmdAceptar")->isVisible();
            d->findChild<QPushButton*>("cmdVolver")->click();
        });
        Q_EMIT t.w.GR_PlaSer->DblClick(3, t.w.GR_PlaSer->ActiveRow());
        QCOMPARE(comentario, QString("Se reemplaza por el 1001 de las 07:30"));
        QVERIFY(soloVolver);
    }

    // ---- activation for the simulation

    void activarYDesactivarParaLaSimulacion_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("socioActivo");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QString>("estado");
        QTest::newRow("desactivar") << "4003" << true << "¿ Desea DESACTIVAR el Modelo para la Simulación?" << "IN";
        QTest::newRow("activar un par") << "1009" << true << "¿Desea ACTIVAR el Modelo para la Simulación?" << "AC";
        QTest::newRow("pre-vinculado a un activo")
            << "8005" << true << "¿Desea ACTIVAR el Modelo para la Simulación?" << "AC";
        QTest::newRow("pre-vinculado a un inactivo")
            << "8005" << false
            << "¿Desea ACTIVAR el Modelo para la Simulación?\r\nEl Modelo esta pre-vinculado a 8003\r\nTambién deberá "
               "ACTIVAR dicho Modelo para poder generar los servicios correspondientes"
            << "AC";
    }
    void activarYDesactivarParaLaSimulacion()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, socioActivo);
        QFETCH(QString, pregunta);
        QFETCH(QString, estado);
        PlanificacionDePrueba p;
        p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Modelo = '8005'");
        if (!socioActivo)
            p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Modelo = '8003'");
        Tablero t;
        if (codigo.startsWith('8')) {
            t.w.cmbEmpresa->setEditText("RPA");
            t.w.B_Buscar->click();
        }
        t.Elegir(codigo);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Q_EMIT t.w.GR_PlaSer->DblClick(3, t.w.GR_PlaSer->ActiveRow());
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(cajas.value(0).texto, pregunta);
        QCOMPARE(cajas.value(0).titulo, QString("Pregunta"));
        QCOMPARE(cajas.value(0).icono, int(vb::vbQuestion));
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '" + codigo + "'"), estado);
        // The item says what the active row's state allows next.
        QCOMPARE(Celda(t.w.GR_PlaSer, "Codigo", t.w.GR_PlaSer->ActiveRow()), codigo);
        QCOMPARE(t.w.mnuPopActivar->text(), estado == "AC" ? QString("Desactivar para la Simulación")
                                                           : QString("Activar para la Simulación"));
    }

    void unNoDejaElEstadoYElTextoDelMenuComoEstaban()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir("1009");
        QCOMPARE(t.w.mnuPopActivar->text(), QString("Activar para la Simulación"));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        t.w.mnuPopActivar->trigger();
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '1009'"), QString("IN"));
        QCOMPARE(t.w.mnuPopActivar->text(), QString("Activar para la Simulación"));
        QVERIFY(p.Llamadas("Modelos_Estado_Cambiar").isEmpty());
    }

    void laEmpresaQuePidePareoNoActivaUnModeloSinVuelta()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.Elegir("4005");
        Q_EMIT t.w.GR_PlaSer->DblClick(3, t.w.GR_PlaSer->ActiveRow());
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"La empresa 'ZOL' no permite la Activación de Modelos sin viculación Ida/Vuelta"});
        QVERIFY(p.Llamadas("Modelos_Estado_Cambiar").isEmpty());
    }

    void elServidorRechazaActivarUnModeloVencido()
    {
        PlanificacionDePrueba p;
        Tablero t;
        t.w.cmbEmpresa->setEditText("RPA");
        t.w.B_Buscar->click();
        t.Elegir("6102");
        const int antes = t.Busquedas(p);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t.w.mnuPopActivar->trigger();
        QCOMPARE(Pruebas::TextosMostrados().value(1), QString("La vigencia del modelo 6102 ha finalizado"));
        QCOMPARE(t.Busquedas(p), antes);
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '6102'"), QString("IN"));
    }

    // A row the type-ahead search hid is no row to act on, whatever the command.
    void losComandosActuanSoloSobreUnaFilaVisible_data()
    {
        QTest::addColumn<int>("comando");
        QTest::newRow("desactivar") << 0;
        QTest::newRow("anular") << 1;
        QTest::newRow("modificar") << 2;
    }
    void losComandosActuanSoloSobreUnaFilaVisible()
    {
        QFETCH(int, comando);
        PlanificacionDePrueba p;
        Tablero t;
        QTest::keyClicks(t.w.GR_PlaSer, "4005");
        t.Elegir("4003");   // active, and hidden by the search
        QVERIFY(t.w.GR_PlaSer->RowHidden(t.w.GR_PlaSer->ActiveRow()));
        if (comando == 0)
            t.w.mnuPopActivar->trigger();
        else if (comando == 1)
            t.w.cmdAnular->click();
        else
            t.w.CB_modificar_modelo->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '4003'"), QString("AC"));
    }
};

ZOLM_PRUEBA(PruebaTableroModelos)
#include "tst_TableroModelos.moc"
