// Guard shifts against a fresh demo database: the driver list's marks (a
// stored driver moved and then removed is deleted), the board's search and
// its void button, the template editor's save with a refused driver and a
// second "Aceptar", the generation over five days with one refused day,
// a shift's change history and its printout, and the staff picker's none, one and
// many matches.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "SesionTripulacion.h"
#include "crew/guardias/ConductoresGuardia.h"
#include "crew/guardias/EditorConductores.h"
#include "crew/guardias/frmAsistenciaGuardias.h"
#include "crew/guardias/frmAsistenciaGuardiasDiferidas.h"
#include "crew/guardias/frmCierreGuardias.h"
#include "crew/guardias/frmGenerarGuardias.h"
#include "crew/guardias/frmHoraGuardia.h"
#include "crew/guardias/frmGuardias.h"
#include "crew/guardias/frmGuardiasABM.h"
#include "crew/guardias/frmPlantillasGuardias.h"
#include "crew/guardias/frmPlantillasGuardiasABM.h"
#include "crew/guardias/frmSeleccionaPersonal.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "server/engine/Procedimientos.h"
#include "ui/CalendarioMeses.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Reportes.h"

class PruebaGuardias : public QObject {
    Q_OBJECT

    struct Base : SesionTripulacion {
        Base() { Plataforma::GanchoMensajes::Limpiar(); }
    };

    static QStringList Textos()
    {
        QStringList t;
        for (const Plataforma::MensajeMostrado& m : Plataforma::GanchoMensajes::Mostrados())
            t << m.texto;
        return t;
    }

    // The next staff picker chooses this file number of its company.
    static void ElegirLegajo(const QString& legajo)
    {
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPersonal"), [legajo](QWidget* w) {
            auto* p = qobject_cast<frmSeleccionaPersonal*>(w);
            p->txtLegajo->setText(legajo);
            p->Buscar();
            p->cmdAceptar->click();
        });
    }

    // Drivers of Retiro that stand on no shift and no template.
    static QStringList LegajosLibres(const Base& b, int cuantos)
    {
        return b.Valor(QStringLiteral("SELECT group_concat(Legajo) FROM (SELECT p.Legajo FROM Personal p WHERE p.Empresa = 'ZOL' "
                                      "AND p.Activo = 'S' AND p.Funcion = 'Conductor' AND p.Agencia = 'RET001' "
                                      "AND p.Legajo NOT IN (SELECT Legajo FROM GuardiasPersonal) "
                                      "AND p.Legajo NOT IN (SELECT Legajo FROM Guardias_Plantillas_Personal) "
                                      "ORDER BY p.Legajo LIMIT %1)")
                           .arg(cuantos))
            .split(QLatin1Char(','));
    }

    // Procedures that fail for one value of an argument.
    static inline QString s_fechaQueFalla, s_legajoQueFalla, s_idQueFalla;
    static void Envolver(const QString& cabecera, const char* argumento, const QString* valor)
    {
        const Servidor::Procedimiento* script = Servidor::BuscarProcedimiento(cabecera.section('(', 0, 0));
        QVERIFY(script);
        const std::vector<QString> sentencias = script->sentencias;
        const QByteArray nombre(argumento);
        Servidor::RegistrarProcedimiento(cabecera, [sentencias, nombre, valor](Servidor::Contexto& c) {
            if (!valor->isEmpty() && c.Variable(nombre).ATexto().startsWith(*valor)) {
                c.Ejecutar(QStringLiteral("SELECT 1 AS \"Error::int\", 'Rechazo de prueba' AS \"Mensaje::varchar(100)\""));
                return;
            }
            for (const QString& s : sentencias)
                if (!c.Ejecutar(s))
                    return;
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        Envolver(QStringLiteral("Guardias_INSERT_FROM_Guardias_Plantillas(@PlantillaId, @Descripcion, @Desde, @Hasta, @Usuario)"),
                 "@Desde", &s_fechaQueFalla);
        Envolver(QStringLiteral("Guardias_Plantillas_Personal_Ins(@PlantillaId, @Empresa, @Legajo, @Orden, @Audit_Revision)"),
                 "@Legajo", &s_legajoQueFalla);
        Envolver(QStringLiteral("Guardias_Personal_Asistencia_Ins(@Id, @Usuario)"), "@Id", &s_idQueFalla);
        Envolver(QStringLiteral("Guardias_AsistenciaDiferida_Ins(@Id, @Fecha, @Usuario)"), "@Id", &s_idQueFalla);
        Envolver(QStringLiteral("Guardias_Personal_Cierre_Ins(@Id, @FechaSalida, @Usuario, @Nota)"), "@Id", &s_idQueFalla);
    }
    void init()
    {
        s_fechaQueFalla.clear();
        s_legajoQueFalla.clear();
        s_idQueFalla.clear();
    }

    // ---- the driver list's marks

    void lasMarcasDeLaLista_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("envios");
        QTest::addColumn<QStringList>("filas");
        // Loaded A 1, B 2, C 3; each step: "+X" add, "-X" remove, "^X" up, "vX" down.
        QTest::newRow("nada") << QStringList{} << QStringList{} << QStringList{"A1", "B2", "C3"};
        QTest::newRow("C sube") << QStringList{"^C"} << QStringList{"IC2", "IB3"} << QStringList{"A1", "C2", "B3"};
        QTest::newRow("quitar guardado") << QStringList{"-B"} << QStringList{"DB"} << QStringList{"A1", "C3"};
        QTest::newRow("movido y quitado") << QStringList{"vA", "-A"} << QStringList{"IB1", "DA"} << QStringList{"B1", "C3"};
        QTest::newRow("quitado y agregado") << QStringList{"-B", "+B"} << QStringList{"IB4"} << QStringList{"A1", "C3", "B4"};
        QTest::newRow("reagregado y quitado") << QStringList{"-B", "+B", "-B"} << QStringList{"DB"}
                                              << QStringList{"A1", "C3"};
        QTest::newRow("nuevo y quitado") << QStringList{"+D", "-D"} << QStringList{} << QStringList{"A1", "B2", "C3"};
        QTest::newRow("nuevo") << QStringList{"+D"} << QStringList{"ID4"} << QStringList{"A1", "B2", "C3", "D4"};
        QTest::newRow("salta el quitado") << QStringList{"-B", "^C"} << QStringList{"IC1", "DB", "IA3"}
                                          << QStringList{"C1", "A3"};
        QTest::newRow("primero no sube") << QStringList{"^A"} << QStringList{} << QStringList{"A1", "B2", "C3"};
        QTest::newRow("ya esta") << QStringList{"+A"} << QStringList{} << QStringList{"A1", "B2", "C3"};
    }
    void lasMarcasDeLaLista()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, envios);
        QFETCH(QStringList, filas);
        ConductoresGuardia l;
        for (int i = 0; i < 3; ++i)
            l.Cargar({QStringLiteral("ZOL"), QString(QChar('A' + i)), QString(), QString(), QString(), QString(), i + 1});
        const auto indice = [&l](const QString& legajo) {
            for (int i = 0; i < l.Filas.size(); ++i)
                if (l.Filas.at(i).Legajo == legajo && !l.Filas.at(i).Quitado())
                    return i;
            return -1;
        };
        for (const QString& paso : pasos) {
            const QString legajo = paso.mid(1);
            bool ya = false;
            switch (paso.at(0).toLatin1()) {
            case '+': l.Agregar(QStringLiteral("ZOL"), legajo, QString(), &ya); break;
            case '-': l.Quitar(indice(legajo)); break;
            case '^': l.Mover(indice(legajo), -1); break;
            case 'v': l.Mover(indice(legajo), 1); break;
            }
        }
        QStringList enviados, visibles;
        for (const ConductorGuardia& f : l.Filas) {
            if (f.Marca == QLatin1String("I"))
                enviados << QStringLiteral("I") + f.Legajo + QString::number(f.Orden);
            else if (f.Marca == QLatin1String("D"))
                enviados << QStringLiteral("D") + f.Legajo;
            if (!f.Quitado())
                visibles << f.Legajo + QString::number(f.Orden);
        }
        QCOMPARE(enviados, envios);
        QCOMPARE(visibles, filas);
    }

    // ---- the board

    void elTableroBuscaYAnula()
    {
        Base b;
        const QString hoy = RelojSistema::Hoy().toString(Qt::ISODate);
        b.Sql(QStringLiteral("UPDATE Guardias SET Desde = '%1 01:00:00', Hasta = '%1 09:00:00' "
                             "WHERE AgenciaTrafico = 'RET001' AND Codigo = 'GM'")
                  .arg(hoy));
        frmGuardias v;
        v.Cargar();
        QVERIFY(v.chkTodasAgencias->isChecked() == v.cboOfiTrafico->currentText().isEmpty());
        QCOMPARE(v.txtFechaDesde->Fecha(), QDate(RelojSistema::Hoy().year(), RelojSistema::Hoy().month(), 1));
        QCOMPARE(v.txtHoraHasta->Hora(), QTime(23, 59));
        int fila = 0;
        for (int f = 1; f <= v.griGuardias->MaxRows(); ++f)
            if (v.griGuardias->GetText(frmGuardias::ColOfiTrafico, f).trimmed() == QLatin1String("RET001")
                && v.griGuardias->GetText(frmGuardias::ColCodigo, f).trimmed() == QLatin1String("GM"))
                fila = f;
        QVERIFY(fila > 0);
        QCOMPARE(v.griGuardias->GetText(frmGuardias::ColEmpresaDesc, fila), QStringLiteral("ZOL Zolm Bus"));
        const QString id = v.griGuardias->GetText(frmGuardias::ColId, fila).trimmed();
        v.griGuardias->SetActiveCell(1, fila);
        v.ActualizarBotonAnular(0);
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("Anula&r"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdAnular->click();
        QCOMPARE(b.Cuenta("SELECT Anulado FROM Guardias WHERE GuardiaId = " + id), 1);
        QVERIFY(Textos().contains(QStringLiteral("La guardia se Anuló con Exito.")));
        // A voided shift is refused for modifying, and reactivated.
        for (int f = 1; f <= v.griGuardias->MaxRows(); ++f)
            if (v.griGuardias->GetText(frmGuardias::ColId, f).trimmed() == id)
                v.griGuardias->SetActiveCell(1, f);
        v.ActualizarBotonAnular(0);
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("Activa&r"));
        v.cmdModificar->click();
        QCOMPARE(Textos().last(), QStringLiteral("La guardia se encuentra Anulada."));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdAnular->click();
        QCOMPARE(b.Cuenta("SELECT Anulado FROM Guardias WHERE GuardiaId = " + id), 0);
        QCOMPARE(Textos().last(), QStringLiteral("La guardia se Activó con Exito."));
    }

    // An annulment the server refuses: one message (the driver's own, or the
    // list's for a refusing return value), the shift still active and listed.
    void laAnulacionRechazada_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("error del servidor") << int(RechazoServidor::Forma::Error) << "La guardia tiene asistencias";
        QTest::newRow("retorno") << int(RechazoServidor::Forma::Retorno) << "Error al realizar la operación.";
    }
    void laAnulacionRechazada()
    {
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        Base b;
        const QString hoy = RelojSistema::Hoy().toString(Qt::ISODate);
        b.Sql(QStringLiteral("UPDATE Guardias SET Desde = '%1 01:00:00', Hasta = '%1 09:00:00' "
                             "WHERE AgenciaTrafico = 'RET001' AND Codigo = 'GM'")
                  .arg(hoy));
        frmGuardias v;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        int fila = 0;
        for (int f = 1; f <= v.griGuardias->MaxRows(); ++f)
            if (v.griGuardias->GetText(frmGuardias::ColOfiTrafico, f).trimmed() == QLatin1String("RET001")
                && v.griGuardias->GetText(frmGuardias::ColCodigo, f).trimmed() == QLatin1String("GM"))
                fila = f;
        QVERIFY(fila > 0);
        const QString id = v.griGuardias->GetText(frmGuardias::ColId, fila).trimmed();
        QVERIFY(Usuario::ClicCelda(v.griGuardias, frmGuardias::ColCodigo, fila));
        RechazoServidor r(QStringLiteral("Guardias_Anular"), mensaje, RechazoServidor::Forma(forma), 1);
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdAnular));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Textos().mid(1), QStringList{mensaje});
        QCOMPARE(b.Cuenta("SELECT Anulado FROM Guardias WHERE GuardiaId = " + id), 0);
        QCOMPARE(v.griGuardias->GetText(frmGuardias::ColId, v.griGuardias->ActiveRow()).trimmed(), id);
    }

    void elTableroRevisaLasFechas_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("horaDesde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("horaHasta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("misma fecha, hora mayor") << "10/03/2026" << "10:00" << "10/03/2026" << "09:00"
                                                 << "Fecha Desde no puede ser mayor a Fecha Hasta." << "txtHoraHasta";
        QTest::newRow("fecha mayor") << "11/03/2026" << "00:00" << "10/03/2026" << "23:59"
                                     << "Fecha Desde no puede ser mayor a Fecha Hasta." << "txtFechaHasta";
        QTest::newRow("iguales") << "10/03/2026" << "10:00" << "10/03/2026" << "10:00" << "" << "";
        QTest::newRow("sin desde") << "" << "10:00" << "10/03/2026" << "10:00" << "Ingrese una Fecha Desde válida."
                                   << "txtFechaDesde";
        QTest::newRow("limites") << "02/01/1900" << "00:00" << "06/06/2079" << "23:59" << "" << "";
    }
    void elTableroRevisaLasFechas()
    {
        QFETCH(QString, desde);
        QFETCH(QString, horaDesde);
        QFETCH(QString, hasta);
        QFETCH(QString, horaHasta);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Base b;
        frmGuardias v;
        v.Cargar();
        v.show();
        QVERIFY(v.txtFechaDesde->SetValue(desde));
        QVERIFY(v.txtHoraDesde->SetValue(horaDesde));
        QVERIFY(v.txtFechaHasta->SetValue(hasta));
        QVERIFY(v.txtHoraHasta->SetValue(horaHasta));
        Plataforma::GanchoMensajes::Limpiar();
        v.BuscarGuardias();
        if (mensaje.isEmpty()) {
            QVERIFY2(Textos().isEmpty(), qPrintable(Textos().join("/")));
            return;
        }
        QCOMPARE(Textos(), QStringList{mensaje});
        QCOMPARE(v.focusWidget() ? v.focusWidget()->objectName() : QString(), foco);
    }

    // ---- the template editor

    void laPlantillaSeGrabaConSusConductores()
    {
        Base b;
        const QStringList libres = LegajosLibres(b, 3);
        QCOMPARE(libres.size(), 3);
        frmPlantillasGuardiasABM e;
        e.TipoOperacion = 0;
        e.Empresa = QStringLiteral("ZOL Zolm Bus");
        e.OficinaDeTrafico = QStringLiteral("RET001");
        e.PermiteCambiarOfiTrafico = true;
        e.Cargar();
        QCOMPARE(e.txtCodigo->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(e.HorasGuardia, 8);
        QCOMPARE(e.txtHoraHasta->Value(), QStringLiteral("08:00"));
        QVERIFY(e.txtHoraDesde->SetValue(QStringLiteral("22:00")));
        QCOMPARE(e.txtHoraHasta->Value(), QStringLiteral("06:00"));
        QCOMPARE(e.txtHoraHasta->property("FinPropuesto").toBool(), true);
        e.txtDescripcion->setText(QStringLiteral("Noche de prueba"));
        for (const QString& l : libres) {
            ElegirLegajo(l);
            e.cmdAgregar->click();
        }
        ElegirLegajo(libres.at(0));
        e.cmdAgregar->click();
        QCOMPARE(Textos().last(), QStringLiteral("El conductor ya se encuentra asignado a la plantilla."));
        QCOMPARE(e.Conductores->Lista.Visibles(), 3);
        // The second driver is refused: the header stands, the window stays
        // open as a modification and sends only him again.
        s_legajoQueFalla = libres.at(1);
        QVERIFY(!e.Grabar());
        QVERIFY(Textos().last().contains(libres.at(1)));
        QCOMPARE(e.TipoOperacion, 1);
        const QString id = QString::number(e.PlantillaID);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias_Plantillas WHERE PlantillaId = " + id), 1);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias_Plantillas_Personal WHERE PlantillaId = " + id), 2);
        s_legajoQueFalla.clear();
        QVERIFY(e.Grabar());
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias_Plantillas WHERE Descripcion = 'Noche de prueba'"), 1);
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM (SELECT * FROM Guardias_Plantillas_Personal "
                         "WHERE PlantillaId = " + id + " ORDER BY Orden)"),
                 libres.at(0) + ":1," + libres.at(1) + ":2," + libres.at(2) + ":3");
        QCOMPARE(b.Valor("SELECT HoraDesde || '-' || HoraHasta FROM Guardias_Plantillas WHERE PlantillaId = " + id),
                 QStringLiteral("22:00-06:00"));

        // Modifying: the first driver moved down and then removed is deleted.
        frmPlantillasGuardiasABM m;
        m.TipoOperacion = 1;
        m.PlantillaID = id.toInt();
        m.Empresa = QStringLiteral("ZOL");
        m.OficinaDeTrafico = QStringLiteral("RET001");
        m.Codigo = b.Valor("SELECT Codigo FROM Guardias_Plantillas WHERE PlantillaId = " + id);
        m.Descripcion = QStringLiteral("Noche de prueba");
        m.HoraDesde = QStringLiteral("22:00");
        m.HoraHasta = QStringLiteral("06:00");
        m.PermiteCambiarOfiTrafico = true;
        m.Cargar();
        QCOMPARE(m.txtHoraHasta->Value(), QStringLiteral("06:00"));
        QCOMPARE(m.grdEmpleados->MaxRows(), 3);
        QVERIFY(!m.HuboCambios);
        m.grdEmpleados->SetActiveCell(1, 1);
        m.cmdAbajo->click();
        QCOMPARE(m.grdEmpleados->ActiveRow(), 2);
        m.cmdEliminar->click();
        QVERIFY(m.grdEmpleados->RowHidden(2));
        QVERIFY(m.Grabar());
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM (SELECT * FROM Guardias_Plantillas_Personal "
                         "WHERE PlantillaId = " + id + " ORDER BY Orden)"),
                 libres.at(1) + ":1," + libres.at(2) + ":3");
    }

    // ---- the generation

    void laGeneracionListaLosDiasRechazados()
    {
        Base b;
        const QDate hoy = RelojSistema::Hoy();
        frmGenerarGuardias g;
        g.PlantillaID = 1;
        g.Empresa = QStringLiteral("ZOL Zolm Bus");
        g.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        g.Codigo = QStringLiteral("1");
        g.Descripcion = QStringLiteral("Guardia mañana Retiro");
        g.HoraDesde = QStringLiteral("20:00");
        g.HoraHasta = QStringLiteral("08:00");
        g.Cargar();
        QCOMPARE(g.grdEmpleados->MaxRows(), 3);
        QVERIFY(!g.ssCalendario->DiaHabilitado(hoy.addDays(-1)) || hoy.day() == 1);
        // One day already holds the template's code, one is refused.
        b.Sql(QStringLiteral("INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta) "
                             "VALUES (9001, 'ZOL', 'RET001', '1', 'Ya estaba', '%1 06:00:00', '%1 14:00:00')")
                  .arg(hoy.addDays(3).toString(Qt::ISODate)));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(g.ssCalendario->AgregarSeleccion(hoy.addDays(i)));
        s_fechaQueFalla = hoy.addDays(4).toString(QStringLiteral("MM/dd/yyyy"));
        // The driver at the top goes last.
        g.grdEmpleados->SetActiveCell(1, 1);
        g.cmdAbajo->click();
        g.cmdAbajo->click();
        const QString ultimo = g.grdEmpleados->GetText(2, 3);
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(!g.GenerarGuardiasDesdePlantilla());
        QCOMPARE(Textos().first(), QStringLiteral("Se van a generar 5 guardias.\n¿Desea continuar?"));
        const QString informe = Textos().last();
        QVERIFY2(informe.startsWith(QStringLiteral("Se generaron 3 guardias.\n")), qPrintable(informe));
        QVERIFY(informe.contains(hoy.addDays(3).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(informe.contains(QStringLiteral("por un error al grabar:\n\n") + hoy.addDays(4).toString(QStringLiteral("dd/MM/yyyy"))));
        QCOMPARE(g.FechasSalteadas, QStringList{hoy.addDays(3).toString(QStringLiteral("dd/MM/yyyy"))});
        QCOMPARE(g.FechasFallidas, QStringList{hoy.addDays(4).toString(QStringLiteral("dd/MM/yyyy"))});
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias WHERE PlantillaId = 1"), 3);
        // A night shift ends the next morning; the drivers go in the order shown.
        QCOMPARE(b.Valor("SELECT Desde || '|' || Hasta FROM Guardias WHERE PlantillaId = 1 AND date(Desde) = '"
                         + hoy.addDays(1).toString(Qt::ISODate) + "'"),
                 hoy.addDays(1).toString(Qt::ISODate) + " 20:00:00|" + hoy.addDays(2).toString(Qt::ISODate) + " 08:00:00");
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId "
                          "WHERE g.PlantillaId = 1"),
                 9);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId "
                          "WHERE g.PlantillaId = 1 AND gp.Orden = 3 AND gp.Legajo = " + ultimo),
                 3);
        // Again on the same days: the created ones are passed over.
        s_fechaQueFalla.clear();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(g.GenerarGuardiasDesdePlantilla());
        QCOMPARE(g.FechasSalteadas.size(), 4);
        QVERIFY(Textos().last().startsWith(QStringLiteral("Se generó una guardia.\n\n")));
    }

    // The end typed at or before the start ends the next day: equal hours
    // make a 24-hour shift; a later end, the same day.
    void laGeneracionCruzaLaMedianoche_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<int>("diaSiguiente");
        QTest::newRow("24 horas") << "08:00" << "08:00" << 1;
        QTest::newRow("un minuto después") << "08:00" << "08:01" << 0;
        QTest::newRow("un minuto antes") << "08:00" << "07:59" << 1;
        QTest::newRow("de medianoche al último minuto") << "00:00" << "23:59" << 0;
        QTest::newRow("del último minuto a medianoche") << "23:59" << "00:00" << 1;
    }
    void laGeneracionCruzaLaMedianoche()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(int, diaSiguiente);
        Base b;
        const QDate dia = RelojSistema::Hoy().addDays(2);
        frmGenerarGuardias g;
        g.PlantillaID = 1;
        g.Empresa = QStringLiteral("ZOL Zolm Bus");
        g.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        g.Codigo = QStringLiteral("1");
        g.Descripcion = QStringLiteral("Guardia de prueba");
        g.HoraDesde = QStringLiteral("20:00");
        g.HoraHasta = QStringLiteral("08:00");
        g.Cargar();
        QVERIFY(Usuario::Mostrar(&g));
        QVERIFY(Usuario::EscribirSobre(g.txtHoraDesde, QString(desde).remove(':')));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(g.txtHoraHasta, QString(hasta).remove(':')));
        QVERIFY(Usuario::Tab());
        QCOMPARE(g.txtHoraHasta->Value(), hasta);
        // The day picked in the calendar (its own tests click it).
        QVERIFY(g.ssCalendario->AgregarSeleccion(dia));
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(g.cmdAceptar));
        QCOMPARE(b.Valor("SELECT Desde || '|' || Hasta FROM Guardias WHERE PlantillaId = 1 AND date(Desde) = '"
                         + dia.toString(Qt::ISODate) + "'"),
                 dia.toString(Qt::ISODate) + " " + desde + ":00|" + dia.addDays(diaSiguiente).toString(Qt::ISODate) + " "
                     + hasta + ":00");
    }

    // ---- the shift editor

    static std::unique_ptr<frmGuardiasABM> NuevaGuardia()
    {
        auto e = std::make_unique<frmGuardiasABM>();
        e->TipoOperacion = 0;
        e->Empresa = QStringLiteral("ZOL Zolm Bus");
        e->OficinaDeTrafico = QStringLiteral("RET001");
        e->PermiteCambiarOfiTrafico = true;
        e->Cargar();
        return e;
    }

    void elEditorValidaEnOrden_data()
    {
        QTest::addColumn<int>("paso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("empresa") << 1 << "Debe ingresar una Empresa para la Guardia" << "cboEmpresa";
        QTest::newRow("oficina") << 2 << "Debe ingresar una Oficina de Tráfico para la Guardia" << "cboOfiTrafico";
        QTest::newRow("descripcion") << 3 << "Debe ingresar una descripción para la Guardia" << "txtDescripcion";
        QTest::newRow("desde") << 4 << "Fecha Desde no es una fecha válida" << "txtFechaDesde";
        QTest::newRow("hasta") << 5 << "Fecha Hasta no es una fecha válida" << "txtFechaHasta";
        QTest::newRow("igual") << 6 << "Fecha y Hora Hasta debe ser mayor a Fecha y Hora Desde" << "txtHoraHasta";
        QTest::newRow("antes, otro dia") << 7 << "Fecha y Hora Hasta debe ser mayor a Fecha y Hora Desde" << "txtFechaHasta";
        QTest::newRow("sin conductores") << 8 << "La guardia debe tener al menos un conductor" << "cmdAgregar";
        QTest::newRow("valida") << 9 << "" << "";
    }
    void elEditorValidaEnOrden()
    {
        QFETCH(int, paso);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Base b;
        auto e = NuevaGuardia();
        e->show();
        QVERIFY(e->cboOfiTrafico->currentText().startsWith(QStringLiteral("RET001")));
        e->txtDescripcion->setText(paso == 3 ? QStringLiteral("   ") : QStringLiteral("Guardia de prueba"));
        if (paso != 8) {
            const QString legajo = LegajosLibres(b, 1).value(0);
            ElegirLegajo(legajo);
            e->cmdAgregar->click();
        }
        switch (paso) {
        case 1: e->cboEmpresa->setEditText(QString()); break;
        case 2: e->cboOfiTrafico->setEditText(QString()); break;
        case 4: e->txtFechaDesde->SetFecha(QDate()); break;
        case 5: e->txtFechaHasta->SetFecha(QDate()); break;
        case 6:
            e->txtFechaHasta->SetValue(e->txtFechaDesde->text());
            e->txtHoraHasta->SetValue(e->txtHoraDesde->text());
            break;
        case 7: e->txtFechaHasta->SetFecha(e->txtFechaDesde->Fecha().addDays(-1)); break;
        }
        Plataforma::GanchoMensajes::Limpiar();
        QCOMPARE(e->ValidarGuardia(), mensaje.isEmpty());
        QCOMPARE(Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        if (!foco.isEmpty())
            QCOMPARE(e->focusWidget() ? e->focusWidget()->objectName() : QString(), foco);
    }

    void laGuardiaSeCreaYSeModifica()
    {
        Base b;
        const QDate hoy = RelojSistema::Hoy();
        const QStringList libres = LegajosLibres(b, 2);
        QCOMPARE(libres.size(), 2);
        auto e = NuevaGuardia();
        QCOMPARE(e->txtFechaDesde->Fecha(), hoy);
        QCOMPARE(e->txtHoraHasta->Value(), QStringLiteral("08:00"));
        QCOMPARE(e->txtFechaHasta->Fecha(), hoy);
        QVERIFY(!e->cmdHistorial->isEnabled());
        QVERIFY(e->txtHoraDesde->SetValue(QStringLiteral("20:00")));
        QCOMPARE(e->txtHoraHasta->Value(), QStringLiteral("04:00"));
        QCOMPARE(e->txtFechaHasta->Fecha(), hoy.addDays(1));
        QVERIFY(e->txtFechaHasta->property("FinPropuesto").toBool());
        QVERIFY(e->txtHoraHasta->property("FinPropuesto").toBool());
        e->txtDescripcion->setText(QStringLiteral("Noche Retiro"));
        for (const QString& l : libres) {
            ElegirLegajo(l);
            e->cmdAgregar->click();
        }
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(e->GrabarGuardia());
        const QString id = QString::number(e->GuardiaId);
        const QString codigo = b.Valor("SELECT Codigo FROM Guardias WHERE GuardiaId = " + id);
        QCOMPARE(Textos(), QStringList{"Se creó la guardia con el código '" + codigo + "'"});
        QCOMPARE(b.Valor("SELECT Desde || '|' || Hasta FROM Guardias WHERE GuardiaId = " + id),
                 hoy.toString(Qt::ISODate) + " 20:00:00|" + hoy.addDays(1).toString(Qt::ISODate) + " 04:00:00");
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM (SELECT * FROM GuardiasPersonal WHERE GuardiaId = "
                         + id + " ORDER BY Orden)"),
                 libres.at(0) + ":1," + libres.at(1) + ":2");

        // The first driver presented himself: the end is locked, he cannot
        // be removed; the second, moved up and then removed, is deleted.
        b.Sql("UPDATE GuardiasPersonal SET Presencia = Desde WHERE GuardiaId = " + id + " AND Legajo = " + libres.at(0));
        frmGuardiasABM m;
        m.TipoOperacion = 1;
        m.GuardiaId = id.toInt();
        m.Empresa = QStringLiteral("ZOL Zolm Bus");
        m.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        m.Codigo = codigo;
        m.Descripcion = QStringLiteral("Noche Retiro");
        m.FechaDesde = hoy.toString(QStringLiteral("dd/MM/yyyy"));
        m.HoraDesde = QStringLiteral("20:00");
        m.FechaHasta = hoy.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        m.HoraHasta = QStringLiteral("04:00");
        m.PermiteCambiarOfiTrafico = true;
        m.Cargar();
        QCOMPARE(m.txtHoraHasta->Value(), QStringLiteral("04:00"));
        QVERIFY(!m.txtFechaHasta->isEnabled() && !m.txtHoraHasta->isEnabled() && !m.cmdIgual->isEnabled());
        QVERIFY(!m.txtFechaDesde->isEnabled() && !m.cboEmpresa->isEnabled());
        QVERIFY(m.cmdHistorial->isEnabled());
        QCOMPARE(m.grdEmpleados->Efectivo(1, 1).fondo, QColor(255, 192, 192));
        m.grdEmpleados->SetActiveCell(1, 1);
        Plataforma::GanchoMensajes::Limpiar();
        m.cmdEliminar->click();
        QCOMPARE(Textos(), QStringList{"No se pueden eliminar conductores con presencia registrada."});
        m.grdEmpleados->SetActiveCell(1, 2);
        m.cmdArriba->click();
        QCOMPARE(m.grdEmpleados->ActiveRow(), 1);
        m.cmdEliminar->click();
        QVERIFY(m.GrabarGuardia());
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM GuardiasPersonal WHERE GuardiaId = " + id),
                 libres.at(0) + ":2");
    }

    // A new shift the server refuses: one message (the driver's own, or the
    // answer's by its code), the editor open with what was typed and its
    // drivers, nothing stored.
    void laGuardiaRechazada_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("error del servidor") << int(RechazoServidor::Forma::Error) << 1 << "Se perdió la conexión";
        QTest::newRow("código 1") << int(RechazoServidor::Forma::Respuesta) << 1 << "Error al Grabar los Datos.";
        QTest::newRow("código 2") << int(RechazoServidor::Forma::Respuesta) << 2 << "Ya existe una guardia con ese Código.";
        QTest::newRow("otro código") << int(RechazoServidor::Forma::Respuesta) << 5 << "La oficina no admite guardias";
    }
    void laGuardiaRechazada()
    {
        QFETCH(int, forma);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        Base b;
        const QString legajo = LegajosLibres(b, 1).value(0);
        QVERIFY2(!legajo.isEmpty(), "The demo has no free RET001 driver");
        auto e = NuevaGuardia();
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Escribir(e->txtDescripcion, QStringLiteral("Rechazada")));
        ElegirLegajo(legajo);
        QVERIFY(Usuario::Pulsar(e->cmdAgregar));
        QCOMPARE(e->grdEmpleados->MaxRows(), 1);
        RechazoServidor r(QStringLiteral("Guardias_ABM"), codigo == 5 || forma == int(RechazoServidor::Forma::Error)
                                                              ? mensaje : QStringLiteral("texto del servidor"),
                          RechazoServidor::Forma(forma), codigo);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Textos(), QStringList{mensaje});
        QVERIFY(e->isVisible());
        QCOMPARE(e->txtDescripcion->text(), QStringLiteral("Rechazada"));
        QCOMPARE(e->grdEmpleados->MaxRows(), 1);
        QVERIFY(e->fmeBotones->isVisible());
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Guardias WHERE Descripcion = 'Rechazada'")), QStringLiteral("0"));
    }

    // The history lists the creation and the change of the shift; the
    // printout previews its drivers in order, and run into a file names them.
    void elHistorialYLaImpresion()
    {
        Base b;
        const QStringList libres = LegajosLibres(b, 2);
        QCOMPARE(libres.size(), 2);
        auto e = NuevaGuardia();
        e->txtDescripcion->setText(QStringLiteral("Para imprimir"));
        for (const QString& l : libres) {
            ElegirLegajo(l);
            e->cmdAgregar->click();
        }
        QVERIFY(e->GrabarGuardia());
        const int id = e->GuardiaId;
        b.Sql(QStringLiteral("UPDATE Guardias SET Descripcion = 'Para imprimir 2' WHERE GuardiaId = %1").arg(id));
        frmGuardiasABM c;
        c.TipoOperacion = 2;
        c.GuardiaId = id;
        c.Empresa = QStringLiteral("ZOL Zolm Bus");
        c.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        c.Cargar();
        QVERIFY(c.cmdHistorial->isEnabled() && c.cmdImprimir->isEnabled());
        QStringList operaciones;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAuditoriasCambios"), [&](QWidget* w) {
            vaSpread* g = w->findChild<vaSpread*>(QStringLiteral("grdCambios"));
            QVERIFY(g);
            for (int col = 1; col <= g->MaxCols(); ++col)
                if (g->GetText(col, 0).trimmed() == QStringLiteral("Operación"))
                    for (int f = 1; f <= g->MaxRows(); ++f)
                        operaciones << g->GetText(col, f).trimmed();
        });
        c.cmdHistorial->click();
        QCOMPARE(operaciones, (QStringList{"Modificación", "Alta"}));

        QString archivo;
        QStringList parametros;
        Plataforma::GanchoModal::Guionar(QStringLiteral("QPrintPreviewDialog"), [&](QWidget*) {
            Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
            archivo = r->ReportFileName;
            parametros = {r->StoredProcParam[0], r->StoredProcParam[1]};
        });
        Plataforma::GanchoMensajes::Limpiar();
        c.cmdImprimir->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas().count(QStringLiteral("QPrintPreviewDialog")), 1);
        QVERIFY2(Textos().isEmpty(), qPrintable(Textos().join('|')));
        QVERIFY(archivo.endsWith(QStringLiteral("Guardias_Personal.rpt")));
        QCOMPARE(parametros, (QStringList{QString::number(id), QStringLiteral("SUPERV")}));
        QTemporaryDir carpeta;
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        r->ReportFileName = archivo;
        FuncionesVarias::ReporteAsignarBaseDatos(r, true, QString());
        r->StoredProcParam[0] = parametros.at(0);
        r->StoredProcParam[1] = parametros.at(1);
        r->Destination = Plataforma::ControlReporte::crptToFile;
        r->PrintFileName = carpeta.filePath(QStringLiteral("guardia.pdf"));
        QCOMPARE(r->Ejecutar(), 0);
        const QString texto = Pruebas::TextoDePdf(r->PrintFileName);
        QVERIFY2(texto.contains(QStringLiteral("Para imprimir 2")), qPrintable(texto.left(600)));
        QVERIFY(texto.indexOf(libres.at(0)) >= 0 && texto.indexOf(libres.at(0)) < texto.indexOf(libres.at(1)));
    }

    // ---- attendance, deferred attendance and closing

    static QString Iso(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

    // A shift of Retiro around now with these drivers on it; the entries' ids.
    static QStringList GuardiaAhora(Base& b, int id, const QStringList& legajos, bool presentes)
    {
        const QDateTime ahora = RelojSistema::Ahora();
        b.Sql(QStringLiteral("INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta) "
                             "VALUES (%1, 'ZOL', 'RET001', 'T%1', 'Prueba %1', '%2', '%3')")
                  .arg(id)
                  .arg(Iso(ahora.addSecs(-3600)), Iso(ahora.addSecs(7 * 3600))));
        for (int i = 0; i < legajos.size(); ++i)
            b.Sql(QStringLiteral("INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta, Orden, Presencia) "
                                 "VALUES (%1, %2, '%3', '%4', %5, %6)")
                      .arg(id)
                      .arg(legajos.at(i), Iso(ahora.addSecs(-3600)), Iso(ahora.addSecs(7 * 3600)))
                      .arg(i + 1)
                      .arg(presentes ? QLatin1Char('\'') + Iso(ahora.addSecs(-1800)) + QLatin1Char('\'') : QStringLiteral("NULL")));
        return b.Valor(QStringLiteral("SELECT group_concat(Id) FROM (SELECT Id FROM GuardiasPersonal WHERE GuardiaId = %1 ORDER BY Orden)").arg(id))
            .split(QLatin1Char(','));
    }

    void laAsistenciaSeRegistraUnaVez()
    {
        Base b;
        const QString legajo = LegajosLibres(b, 1).value(0);
        const QStringList ids = GuardiaAhora(b, 9200, {legajo}, false);
        frmAsistenciaGuardias v;
        v.Cargar();
        QVERIFY(v.cboEmpresaLegajo->currentText().startsWith(QStringLiteral("ZOL")));
        QVERIFY(v.lblOfiTraf->text().startsWith(QStringLiteral("RET001")));
        v.txtLegajo->setText(legajo);
        v.BuscarLegajo();
        QVERIFY(v.lblLegajo->text().startsWith(legajo + ' '));
        QCOMPARE(v.grdGuardias->MaxRows(), 1);
        QVERIFY(v.txtLegajo->text().isEmpty());
        // Refused: no success text, the driver and his list stay.
        s_idQueFalla = ids.at(0);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(!v.Aceptar());
        QCOMPARE(Textos(), QStringList{"Error al Grabar los Datos."});
        QCOMPARE(v.grdGuardias->MaxRows(), 1);
        QVERIFY(!v.lblLegajo->text().isEmpty());
        s_idQueFalla.clear();
        // Failed by the driver: its error is the one message.
        {
            RechazoServidor r(QStringLiteral("Guardias_Personal_Asistencia_Ins"), QStringLiteral("Se perdió la conexión"),
                              RechazoServidor::Forma::Error);
            Plataforma::GanchoMensajes::Limpiar();
            QVERIFY(!v.Aceptar());
            QCOMPARE(Textos(), QStringList{"Se perdió la conexión"});
            QCOMPARE(v.grdGuardias->MaxRows(), 1);
        }
        QVERIFY(v.Aceptar());
        QCOMPARE(Textos().last(), QStringLiteral("La asistencia se registró con éxito."));
        QVERIFY(v.lblLegajo->text().isEmpty());
        // Taken to the minute, as the closing's prompt proposes and checks it.
        QCOMPARE(b.Valor("SELECT Presencia = strftime('%Y-%m-%d %H:%M:00', Presencia) FROM GuardiasPersonal WHERE Id = " + ids.at(0)),
                 QStringLiteral("1"));
        // Again: he is present already.
        v.txtLegajo->setText(legajo);
        v.BuscarLegajo();
        QVERIFY(!v.lblEstaPresente->isHidden());
        QVERIFY(!v.cmdAceptar->isEnabled());
        QCOMPARE(v.grdGuardias->MaxRows(), 1);
    }

    void elPromptDeHoraRevisaLosLimites_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("mensaje");
        const QString temprano = "La fecha indicada excede la cantidad de horas de anticipación con la que los conductores "
                                 "pueden presentarse a la guardia";
        QTest::newRow("06:00") << "10/05/2024" << "06:00" << "";
        QTest::newRow("20:00") << "10/05/2024" << "20:00" << "";
        QTest::newRow("05:59") << "10/05/2024" << "05:59" << temprano;
        QTest::newRow("20:01") << "10/05/2024" << "20:01" << "La fecha indicada es mayor a la fecha de finalización de la guardia";
        QTest::newRow("sin fecha") << "" << "10:00" << "La fecha indicada no es válida";
    }
    void elPromptDeHoraRevisaLosLimites()
    {
        QFETCH(QString, fecha);
        QFETCH(QString, hora);
        QFETCH(QString, mensaje);
        Base b;
        frmAsistenciaGuardiasDiferidasHora p;
        p.Desde = QStringLiteral("10/05/2024 08:00");
        p.Hasta = QStringLiteral("10/05/2024 20:00");
        p.MaximoHsAnticipadas = 2;
        p.Cargar();
        QCOMPARE(p.txtFecha->Value(), QStringLiteral("10/05/2024"));
        QCOMPARE(p.txtHora->Value(), QStringLiteral("08:00"));
        p.txtFecha->SetValue(fecha);
        p.txtHora->SetValue(hora);
        Plataforma::GanchoMensajes::Limpiar();
        QCOMPARE(p.Aceptar(), mensaje.isEmpty());
        QCOMPARE(Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        // A refused date-time is never handed back.
        QCOMPARE(p.Fecha, mensaje.isEmpty() ? fecha + ' ' + hora : QString());
    }


    // An attendance is never dated after the program's clock, even inside
    // the shift; the moment now, to the minute, is taken.
    void laAsistenciaDiferidaNoVaAlFuturo_data()
    {
        QTest::addColumn<int>("minutos");   // from now, truncated to the minute
        QTest::addColumn<QString>("mensaje");
        const QString futuro = QStringLiteral("La fecha indicada es posterior a la fecha y hora actual");
        QTest::newRow("hace una hora") << -60 << "";
        QTest::newRow("ahora") << 0 << "";
        QTest::newRow("un minuto después") << 1 << futuro;
        QTest::newRow("al fin de la guardia") << 180 << futuro;
        QTest::newRow("pasado el fin") << 181 << "La fecha indicada es mayor a la fecha de finalización de la guardia";
    }
    void laAsistenciaDiferidaNoVaAlFuturo()
    {
        QFETCH(int, minutos);
        QFETCH(QString, mensaje);
        Base b;
        QDateTime ahora = RelojSistema::Ahora();
        ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute()));
        frmAsistenciaGuardiasDiferidasHora p;
        p.Desde = ahora.addSecs(-3 * 3600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        p.Hasta = ahora.addSecs(3 * 3600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        QVERIFY(Usuario::Mostrar(&p));
        const QDateTime elegida = ahora.addSecs(60 * minutos);
        p.txtFecha->SetFecha(elegida.date());
        QVERIFY(Usuario::EscribirSobre(p.txtHora, elegida.toString(QStringLiteral("HHmm"))));
        QVERIFY(Usuario::Tab());
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(p.cmdAceptar));
        QCOMPARE(Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        QCOMPARE(p.Fecha, mensaje.isEmpty() ? elegida.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString());
        QCOMPARE(p.isVisible(), !mensaje.isEmpty());
    }

    // The server refuses on its own what another user did meanwhile (the
    // driver registered at the gate) and what the clock says: each refused
    // driver is named with the server's reason in the one message, his row
    // stays dated and the others are stored.
    void laAsistenciaDiferidaRechazadaPorElServidor()
    {
        Base b;
        const QStringList legajos = LegajosLibres(b, 2);
        const QStringList ids = GuardiaAhora(b, 9310, legajos, false);
        frmAsistenciaGuardiasDiferidas v;
        v.GuardiaId = 9310;
        v.Empresa = QStringLiteral("ZOL Zolm Bus");
        v.Desde = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Desde) FROM Guardias WHERE GuardiaId = 9310");
        v.Hasta = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Hasta) FROM Guardias WHERE GuardiaId = 9310");
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.grdEmpleados->MaxRows(), 2);
        QVERIFY(Usuario::ClicCelda(v.grdEmpleados, 2, 1));
        v.grdEmpleados->SetFilaSeleccionada(2, true);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAsistenciaGuardiasDiferidasHora"), [](QWidget* w) {
            QVERIFY(Usuario::Pulsar(qobject_cast<frmHoraGuardia*>(w)->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        QVERIFY(v.EstadoFila(2) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        AntesDeLlamada enLaPuerta(QStringLiteral("Guardias_AsistenciaDiferida_Ins"), [&] {
            b.Sql("UPDATE GuardiasPersonal SET Presencia = Desde WHERE Id = " + ids.at(1));
        });
        enLaPuerta.SoloLaVez(2);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Textos(), QStringList{QStringLiteral("No se pudo registrar la asistencia de:\n") + legajos.at(1) + ' ' +
                                       v.grdEmpleados->GetText(frmAsistenciaGuardiasDiferidas::ColEmpleado, 2).trimmed() +
                                       QStringLiteral(": La asistencia no puede registrarse")});
        QVERIFY(v.isVisible());
        QVERIFY(v.EstadoFila(1) == frmAsistenciaGuardiasDiferidas::Estado::Presente);
        QVERIFY(v.EstadoFila(2) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Id = " + ids.at(0) + " AND Presencia IS NOT NULL"), 1);

        // A future moment sent straight to the server is refused by it too.
        const QString futuro = RelojSistema::Ahora().addSecs(3600).toString(QStringLiteral("MM/dd/yyyy HH:mm"));
        b.Sql("UPDATE GuardiasPersonal SET Presencia = NULL WHERE Id = " + ids.at(1));
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
            b.app, Llamada::ConRetorno(QStringLiteral("Guardias_AsistenciaDiferida_Ins")).Texto(ids.at(1)).Texto(futuro).Texto(QStringLiteral("SUPERV")));
        QCOMPARE(r.Mensaje(), QStringLiteral("La fecha de asistencia es posterior a la fecha y hora actual"));
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Id = " + ids.at(1) + " AND Presencia IS NOT NULL"), 0);
    }

    void laAsistenciaDiferidaReintentaLosRechazados()
    {
        Base b;
        const QStringList legajos = LegajosLibres(b, 3);
        const QStringList ids = GuardiaAhora(b, 9300, legajos, false);
        b.Sql("UPDATE GuardiasPersonal SET Presencia = Desde WHERE Id = " + ids.at(2));
        const QString desde = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Desde) FROM Guardias WHERE GuardiaId = 9300");
        frmAsistenciaGuardiasDiferidas v;
        v.GuardiaId = 9300;
        v.Empresa = QStringLiteral("ZOL Zolm Bus");
        v.Desde = desde;
        v.Hasta = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Hasta) FROM Guardias WHERE GuardiaId = 9300");
        v.Cargar();
        QCOMPARE(v.MaximoHsAnticipadas, 2);
        QCOMPARE(v.grdEmpleados->MaxRows(), 3);
        QVERIFY(v.EstadoFila(3) == frmAsistenciaGuardiasDiferidas::Estado::Presente);
        // The present driver among the chosen refuses the whole application.
        for (int f : {1, 3})
            v.grdEmpleados->SetFilaSeleccionada(f, true);
        Plataforma::GanchoMensajes::Limpiar();
        v.CargarAsistencia();
        QCOMPARE(Textos(), QStringList{"Uno de los conductores seleccionados ya registra asistencia."});
        v.grdEmpleados->SetFilaSeleccionada(3, false);
        for (int f : {1, 2})
            v.grdEmpleados->SetFilaSeleccionada(f, true);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAsistenciaGuardiasDiferidasHora"), [](QWidget* w) {
            qobject_cast<frmHoraGuardia*>(w)->cmdAceptar->click();
        });
        v.CargarAsistencia();
        QVERIFY(v.HuboCambios);
        QVERIFY(v.EstadoFila(1) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        QCOMPARE(v.grdEmpleados->GetText(frmAsistenciaGuardiasDiferidas::ColAsistencia, 2), desde);
        s_idQueFalla = ids.at(1);
        QVERIFY(!v.Aceptar());
        QVERIFY(Textos().last().contains(legajos.at(1)));
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE GuardiaId = 9300 AND Presencia IS NOT NULL"), 2);
        QVERIFY(v.EstadoFila(1) == frmAsistenciaGuardiasDiferidas::Estado::Presente);
        QVERIFY(v.EstadoFila(2) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        s_idQueFalla.clear();
        QVERIFY(v.Aceptar());
        QCOMPARE(Textos().last(), QStringLiteral("Las asistencias se registraron correctamente"));
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE GuardiaId = 9300 AND Presencia IS NOT NULL"), 3);
    }

    void elCierreReenviaSoloLoQueFalta()
    {
        Base b;
        const QString legajo = LegajosLibres(b, 1).value(0);
        QStringList ids;
        for (int g : {9401, 9402, 9403})
            ids << GuardiaAhora(b, g, {legajo}, true);
        frmCierreGuardias v;
        v.Cargar();
        v.txtLegajo->setText(legajo);
        v.BuscarLegajo();
        QCOMPARE(v.grdGuardias->MaxRows(), 3);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(!v.Aceptar());
        QCOMPARE(Textos(), QStringList{"No indicó ningún cierre de guardia."});
        for (int fila = 1; fila <= 3; ++fila) {
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmCierreGuardiasHora"), [](QWidget* w) {
                auto* p = qobject_cast<frmHoraGuardia*>(w);
                QVERIFY(!p->txtFecha->Vacio());
                p->cmdAceptar->click();
            });
            v.Cerrar(fila);
        }
        QVERIFY(v.CambiosPendientes);
        // The second is refused: the first is closed and leaves the list.
        const QString segundo = v.grdGuardias->GetText(frmCierreGuardias::ColId, 2);
        s_idQueFalla = segundo;
        QVERIFY(!v.Aceptar());
        QVERIFY(Textos().last().startsWith(QStringLiteral("Error al Grabar los Datos.")));
        QCOMPARE(v.grdGuardias->MaxRows(), 2);
        QCOMPARE(v.grdGuardias->GetText(frmCierreGuardias::ColId, 1), segundo);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Legajo = " + legajo + " AND CierreFecha IS NOT NULL"), 1);
        s_idQueFalla.clear();
        // Failed by the driver: its error is the one message, the shift stays listed.
        {
            RechazoServidor r(QStringLiteral("Guardias_Personal_Cierre_Ins"), QStringLiteral("Se perdió la conexión"),
                              RechazoServidor::Forma::Error);
            Plataforma::GanchoMensajes::Limpiar();
            QVERIFY(!v.Aceptar());
            QCOMPARE(Textos(), QStringList{"Se perdió la conexión"});
            QCOMPARE(v.grdGuardias->MaxRows(), 2);
        }
        QVERIFY(v.Aceptar());
        QCOMPARE(Textos().last(), QStringLiteral("Los cierres de guardia se registraron con éxito."));
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Legajo = " + legajo + " AND CierreFecha IS NOT NULL"), 3);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Legajo = " + legajo + " AND CierreFecha < Presencia"), 0);
        // With every shift closed he has nothing left to close.
        v.txtLegajo->setText(legajo);
        v.BuscarLegajo();
        QCOMPARE(Textos().last(),
                 QStringLiteral("El conductor no está presente en ninguna guardia, o todas sus guardias ya han sido cerradas"));
        QVERIFY(!v.cmdAceptar->isEnabled());
    }

    // ---- the staff picker

    void elSelectorDePersonal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("elige");
        QTest::newRow("ninguno") << "999999" << "No existe el legajo '999999'" << false;
        QTest::newRow("vacio") << "" << "Debe seleccionar un valor Valido" << false;
        QTest::newRow("uno") << "" << "" << true;
        QTest::newRow("varios") << "1" << "" << true;
        QTest::newRow("varios cancelado") << "1" << "Debe seleccionar un valor Valido" << false;
    }
    void elSelectorDePersonal()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(bool, elige);
        Base b;
        const QString tag = QTest::currentDataTag();
        const QString uno = b.Valor("SELECT max(Legajo) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Conductor' AND Activo = 'S'");
        if (tag == QLatin1String("uno"))
            texto = uno;
        QVERIFY(b.Cuenta("SELECT count(*) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Conductor' AND Activo = 'S' "
                         "AND Legajo LIKE '1%'") > 1);
        frmSeleccionaPersonal p;
        p.Empresa = QStringLiteral("XXX");
        p.Cargar();
        QVERIFY(p.cboEmpresaLegajo->currentText().startsWith(QStringLiteral("ZOL")));
        QString elegido;
        if (tag.startsWith(QLatin1String("varios")))
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPersonalGrilla"), [&](QWidget* w) {
                auto* grilla = w->findChild<vaSpread*>(QStringLiteral("grdGrillaASeleccionar"));
                QVERIFY(grilla->MaxRows() > 1);
                QVERIFY(grilla->ColHidden(2) && !grilla->ColHidden(3));
                grilla->SetActiveCell(3, 2);
                elegido = grilla->GetText(2, 2);
                w->findChild<QPushButton*>(tag == QLatin1String("varios") ? QStringLiteral("cmdAceptarGrafico")
                                                                          : QStringLiteral("cmdCancelarGrafico"))
                    ->click();
            });
        p.txtLegajo->setText(texto);
        Plataforma::GanchoMensajes::Limpiar();
        p.Buscar();
        QCOMPARE(Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        QCOMPARE(!p.lblLegajo->text().isEmpty(), elige);
        p.cmdAceptar->click();
        if (!elige) {
            QCOMPARE(Textos().last(), QStringLiteral("No se ha elegido ningun empleado"));
            QVERIFY(p.LeerLegajo().isEmpty());
            return;
        }
        QCOMPARE(p.LeerLegajo(), tag == QLatin1String("uno") ? uno : elegido);
        QCOMPARE(p.Empresa, QStringLiteral("ZOL"));
        QVERIFY(!p.LeerNombre().isEmpty());
    }
};

ZOLM_PRUEBA(PruebaGuardias)
#include "tst_Guardias.moc"
