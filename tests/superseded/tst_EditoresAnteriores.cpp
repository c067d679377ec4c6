// The older model editors: what each generation keeps of its own (caption,
// fields, calendar, save), the calendar's years and dates,
// the save's answer rules, and a model of each older generation that the
// board opens in its own editor, changed, saved and reopened in the current one.

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "EditoresDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/board/frmPlanificacion.h"
#include "ui/FuncionesVarias.h"
#include "platform/RelojSistema.h"
#include "server/engine/Procedimientos.h"

class PruebaEditoresAnteriores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each generation's caption, the fields it shows and the save of its
    // own: a new model typed and saved with it, refused first by that
    // save (nothing stored), then kept with the days it was given and its
    // generation.
    void laTablaDeGeneraciones_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<int>("generacion");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("usaTitulo");
        QTest::addColumn<QString>("grabar");
        QTest::addColumn<int>("tiposServicio");
        QTest::newRow("primera") << "frmModelosABM2" << 2 << "ABM de Modelos" << false << "Modelos_InsUpd11" << 3;
        QTest::newRow("segunda") << "frmModelosABM3" << 3 << "ABM de Modelos(nuevo)" << true << "Modelos_InsUpd12" << 3;
        QTest::newRow("actual") << "frmModelosABM4" << 4 << "ABM de Modelos(nuevo)" << true << "Modelos_InsUpd15" << 4;
    }
    void laTablaDeGeneraciones()
    {
        QFETCH(QString, clase);
        QFETCH(int, generacion);
        QFETCH(QString, titulo);
        QFETCH(bool, usaTitulo);
        QFETCH(QString, grabar);
        QFETCH(int, tiposServicio);
        // A period across New Year.
        RelojSistema::AjustarA(QDateTime(QDate(2026, 11, 10), QTime(9, 0)));
        PlanificacionDePrueba p;
        {
            auto sinTitulo = AbrirGeneracion(p, qPrintable(clase));
            QVERIFY(sinTitulo);
            QCOMPARE(sinTitulo->windowTitle(), titulo);
        }
        auto e = AbrirGeneracion(p, qPrintable(clase), QString(), QStringLiteral("Alta de modelo"));
        QCOMPARE(e->Generacion.Numero, generacion);
        QCOMPARE(e->windowTitle(), usaTitulo ? QString("Alta de modelo") : titulo);
        QCOMPARE(e->cmbServicioTipo->count(), tiposServicio);
        QCOMPARE(e->cmbTipoTarifa->isHidden(), generacion < 4);
        QCOMPARE(e->txtIdOperador->isHidden(), generacion < 4);
        QCOMPARE(e->cmdPreVincular->isHidden(), generacion < 4);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());

        CompletarNuevo(e.get(), "0611");   // the combos' texts set: each generation fills them alike
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Pestana(e->tabModelos, 1));
        QVERIFY(Tipear(e->Calendario.txtDesde, "15/11/2026"));
        QVERIFY(Tipear(e->Calendario.txtHasta, "15/02/2027"));
        {
            RechazoServidor r(grabar, "Otro planificador grabó el 0611", RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(e->cmdAlta));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Otro planificador grabó el 0611"});
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor("SELECT (SELECT count(*) FROM Modelos WHERE Modelo = '0611') || (SELECT count(*) FROM ModelosPeriodos "
                         "WHERE Modelo = '0611')"),
                 QString("00"));
        QVERIFY(Usuario::Pulsar(e->cmdAlta));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);

        QCOMPARE(p.Valor("SELECT Generacion FROM Modelos WHERE Modelo = '0611'"), QString::number(generacion));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0611'"), QString("2"));
        const QDate desde(2026, 11, 15), hasta(2027, 2, 15);
        QSet<QDate> esperados;
        for (QDate d = desde; d <= hasta; d = d.addDays(1))
            if (d.dayOfWeek() == 1)
                esperados << d;
        QCOMPARE(DiasGuardados(p, "0611"), esperados);
    }

    // The second editor's discounts open folded; their title unfolds them and
    // locks the period and the agreed hours meanwhile. The others keep them open.
    void losDescuentosSePlieganEnLaSegunda_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<bool>("plegables");
        QTest::newRow("primera") << "frmModelosABM2" << false;
        QTest::newRow("segunda") << "frmModelosABM3" << true;
        QTest::newRow("actual") << "frmModelosABM4" << false;
    }
    void losDescuentosSePlieganEnLaSegunda()
    {
        QFETCH(QString, clase);
        QFETCH(bool, plegables);
        PlanificacionDePrueba p;
        auto e = AbrirGeneracion(p, qPrintable(clase), QStringLiteral("0301"));
        QCOMPARE(e->lblDescuentos != nullptr, plegables);
        if (!plegables)
            return;
        const int plegado = FuncionesVarias::TwipsAPixeles(765, e.get(), Qt::Vertical);
        const int abierto = FuncionesVarias::TwipsAPixeles(2055, e.get(), Qt::Vertical);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        QCOMPARE(e->grdDescuentos->height(), plegado);
        QCOMPARE(e->lblDescuentos->toolTip(), QString("Expandir"));
        // Folded, the whole panel is lower than the open grid alone.
        QTRY_VERIFY(e->fraDescuentos->height() < abierto);
        e->lblDescuentos->click();
        QCOMPARE(e->grdDescuentos->height(), abierto);
        QTRY_VERIFY(e->fraDescuentos->height() > abierto);
        QCOMPARE(e->lblDescuentos->toolTip(), QString("Colapsar"));
        QVERIFY(!e->Calendario.fraPeriodo->isEnabled());
        QVERIFY(!e->fraPactado->isEnabled());
        e->lblDescuentos->click();
        QCOMPARE(e->grdDescuentos->height(), plegado);
        QVERIFY(e->Calendario.fraPeriodo->isEnabled());
        QVERIFY(e->fraPactado->isEnabled());
    }

    // The year rows are found by their year: a year the model lacks runs no
    // day and the next one takes its own row; the first and last days of a
    // period that ends on 31 December of a third year are found for holidays.
    void losAniosYLasFechasDelCalendario()
    {
        RelojSistema::AjustarA(QDateTime(QDate(2026, 11, 10), QTime(9, 0)));
        PlanificacionDePrueba p;
        const QString uno = QString(31, u'0').replace(0, 1, "1");      // the 1st
        const QString treinta = QString(30, u'0') + "1";               // the 31st
        p.Sql("UPDATE Modelos SET VigenciaDesde = '2026-11-10 00:00:00', VigenciaHasta = '2028-12-31 00:00:00' "
              "WHERE Modelo = '0301'");
        p.Sql("DELETE FROM ModelosPeriodos WHERE Modelo = '0301'");
        for (const auto& [anio, cadena] : {std::pair{2026, uno}, std::pair{2028, treinta}}) {
            QString meses;
            for (int m = 1; m <= 12; ++m)
                meses += ", '" + cadena + "'";
            p.Sql(QStringLiteral("INSERT INTO ModelosPeriodos VALUES ('ZOL', '0301', %1%2)").arg(anio).arg(meses));
        }
        p.Sql("INSERT OR REPLACE INTO Feriados VALUES ('2026-11-10', 'Primer día'), ('2028-12-31', 'Último día')");
        auto e = AbrirGeneracion(p, "frmModelosABM3", "0301");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        const QSet<QDate> marcados = DiasMarcados(*e);
        QSet<QDate> esperados = {QDate(2026, 12, 1)};
        for (int m : {1, 3, 5, 7, 8, 10, 12})
            esperados << QDate(2028, m, 31);
        QCOMPARE(marcados, esperados);
        QVERIFY(DiasMostrados(*e).contains(QDate(2028, 12, 31)));
        for (const QDate& f : {QDate(2026, 11, 10), QDate(2028, 12, 31)}) {
            int fila = 0, col = 0;
            QVERIFY(e->Cal->BuscarCeldaFecha(f, fila, col));
            QVERIFY(e->Calendario.grdCalendario->Efectivo(col, fila).fuente.italic());
            QVERIFY(!e->Cal->DescripcionFeriado(col, fila).isEmpty());
        }
        // Saved again, the year rows keep what they said; the year between gets its row.
        e->cmdModificar->click();
        QVERIFY(e->Exito);
        QCOMPARE(DiasGuardados(p, "0301"), esperados);
        QCOMPARE(p.Valor("SELECT group_concat(Anio) FROM ModelosPeriodos WHERE Modelo = '0301'"), QString("2026,2027,2028"));
    }

    // The first editor's strings hold for every year: a month shown twice
    // (the end of this one and the start of next year's) takes one string.
    void laPrimeraGeneracionMarcaCadaAnioConSuMes()
    {
        RelojSistema::AjustarA(QDateTime(QDate(2026, 11, 10), QTime(9, 0)));
        PlanificacionDePrueba p;
        p.Sql("UPDATE Modelos SET VigenciaDesde = '2026-11-01 00:00:00', VigenciaHasta = '2028-12-31 00:00:00' "
              "WHERE Modelo = '0201'");
        // The 29th of February, which the year shown lacks, runs too.
        p.Sql("UPDATE ModelosPeriodos SET Mes02 = substr(Mes02, 1, 28) || '1' || substr(Mes02, 30) WHERE Modelo = '0201'");
        auto e = AbrirGeneracion(p, "frmModelosABM2", "0201");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // A year from today: 10 November 2026 to 10 November 2027.
        const QSet<QDate> mostrados = DiasMostrados(*e);
        QCOMPARE(*std::min_element(mostrados.begin(), mostrados.end()), QDate(2026, 11, 10));
        QCOMPARE(*std::max_element(mostrados.begin(), mostrados.end()), QDate(2027, 11, 10));
        QSet<QDate> esperados;
        for (const QDate& d : mostrados)
            if (d.day() <= 10 || d.day() == 20)
                esperados << d;
        QCOMPARE(DiasMarcados(*e), esperados);
        QVERIFY(esperados.contains(QDate(2026, 11, 10)) && esperados.contains(QDate(2027, 11, 1)));

        // The 20th of November 2026 unmarked: November's string loses it for
        // every year, the 1st to 9th of November 2027 keep theirs.
        int fila = 0, col = 0;
        QVERIFY(e->Cal->BuscarCeldaFecha(QDate(2026, 11, 20), fila, col));
        e->Calendario.grdCalendario->SetActiveCell(col, fila);
        e->Calendario.grdCalendario->SetSelection(col, fila, col, fila);
        e->Cal->InvertirSeleccion();
        const QStringList meses = e->Cal->MesesParaGrabar();
        QCOMPARE(meses.value(10), QString("1111111111") + QString(21, u'0'));
        // December shown once, days 1 to 10 and 20; the 31st of a month keeps its "0".
        QCOMPARE(meses.value(11), QString("1111111111") + QString(9, u'0') + "1" + QString(11, u'0'));
        e->cmdModificar->click();
        QVERIFY(e->Exito);
        QVERIFY(!DiasGuardados(p, "0201").contains(QDate(2028, 11, 20)));
        QVERIFY(DiasGuardados(p, "0201").contains(QDate(2028, 11, 10)));
        // A day the grid does not show keeps its stored mark.
        QCOMPARE(meses.value(1).mid(28, 1), QString("1"));
        QVERIFY(DiasGuardados(p, "0201").contains(QDate(2028, 2, 29)));
    }

    // Only an answer row with a code of 0 or less saves; a refusal or a
    // failed call leaves the editor open with what the planner typed.
    // What the server answers to a save, made by the server itself: an
    // answer row with its code, no row, or a driver error.
    void lasRespuestasDeLaGrabacion_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("exito");
        QTest::addColumn<QStringList>("mensajes");
        using F = RechazoServidor::Forma;
        for (const auto& [clase, procedimiento] :
             {std::pair{"frmModelosABM2", "Modelos_InsUpd11"}, std::pair{"frmModelosABM3", "Modelos_InsUpd12"}}) {
            QTest::addRow("%s cero", clase) << clase << procedimiento << int(F::Respuesta) << 0 << true << QStringList();
            QTest::addRow("%s negativo", clase) << clase << procedimiento << int(F::Respuesta) << -1 << true << QStringList();
            QTest::addRow("%s rechazo", clase)
                << clase << procedimiento << int(F::Respuesta) << 3 << false << QStringList{"Rechazo de prueba"};
            QTest::addRow("%s sin fila", clase)
                << clase << procedimiento << int(F::Retorno) << 0 << false
                << QStringList{"El servidor no confirmó la grabación: el modelo no se grabó."};
            QTest::addRow("%s falla", clase) << clase << procedimiento << int(F::Error) << 0 << false
                                             << QStringList{"Rechazo de prueba"};
        }
    }
    void lasRespuestasDeLaGrabacion()
    {
        QFETCH(QString, clase);
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(int, codigo);
        QFETCH(bool, exito);
        QFETCH(QStringList, mensajes);
        PlanificacionDePrueba p;
        const QString codigoModelo = clase.endsWith('2') ? "0201" : "0301";
        const QString horas = "SELECT HorasPactadas FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '" + codigoModelo + "'";
        const QString antes = p.Valor(horas);
        auto e = AbrirGeneracion(p, qPrintable(clase), codigoModelo);
        QVERIFY(Usuario::Mostrar(e.get()));
        RechazoServidor r(procedimiento, "Rechazo de prueba", RechazoServidor::Forma(forma), codigo);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QCOMPARE(r.Llamadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(e->Exito, exito);
        QCOMPARE(e->isVisible(), !exito);
        // Nothing of a refused model reached the table.
        if (!exito)
            QCOMPARE(p.Valor(horas), antes);
    }

    // The older editors keep a seat map with qualities of its own free of a
    // legal quality too: the save stops on it with the focus there, nothing stored.
    void laCalidadLegalSobreUnPlanoConCalidades_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("primera") << "frmModelosABM2" << "0201";
        QTest::newRow("segunda") << "frmModelosABM3" << "0301";
    }
    void laCalidadLegalSobreUnPlanoConCalidades()
    {
        QFETCH(QString, clase);
        QFETCH(QString, codigo);
        PlanificacionDePrueba p;
        const QString donde = " FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '" + codigo + "'";
        const QString antes = p.Valor("SELECT Distribucion || '|' || coalesce(Calidad, '') || '|' || coalesce(CalidadLegal, '')" + donde);
        auto e = AbrirGeneracion(p, qPrintable(clase), codigo);
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::EscribirSobre(e->cmbPlanoMicro, "01"));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Clic(e->cmbCalidad));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+A"))));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Backspace"))));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(e->cmbCalidadLegal, "CA Cama"));
        QVERIFY(Usuario::Tab());
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"La distribución seleccionada ya tiene calidades asociadas.\rPor favor, cambie la distribución o no "
                             "asigne calidad legal al modelo."});
        QVERIFY(!e->Exito);
        QVERIFY(e->isVisible());
        QVERIFY(Usuario::Foco() == e->cmbCalidadLegal || e->cmbCalidadLegal->isAncestorOf(Usuario::Foco()));
        QCOMPARE(p.Valor("SELECT Distribucion || '|' || coalesce(Calidad, '') || '|' || coalesce(CalidadLegal, '')" + donde), antes);
    }

    // A planner opens each older model from the board: it opens in its own
    // editor; the days changed and saved there are those the current editor shows.
    void elTableroAbreCadaModeloEnSuEditor_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("clase");
        QTest::newRow("primera") << "0201" << "frmModelosABM2";
        QTest::newRow("segunda") << "0301" << "frmModelosABM3";
    }
    void elTableroAbreCadaModeloEnSuEditor()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, clase);
        PlanificacionDePrueba p;
        frmPlanificacion tablero;
        tablero.Cargar();
        tablero.B_Buscar->click();
        const int fila = FilaDe(tablero.GR_PlaSer, codigo);
        QVERIFY2(fila > 0, qPrintable(codigo));
        tablero.GR_PlaSer->SetActiveCell(2, fila);

        QSet<QDate> antes, marcados, mostrados;
        Plataforma::GanchoModal::Guionar(clase, [&](QWidget* w) {
            frmModelosABM4* e = Editor(w);
            QVERIFY(e);
            QCOMPARE(e->txtCodigo->text(), codigo);
            antes = DiasMarcados(*e);
            // Fridays added, and one running day taken out by hand.
            e->Calendario.chkDias[6]->setChecked(true);
            const QDate quitado = *std::min_element(antes.begin(), antes.end());
            int f = 0, c = 0;
            QVERIFY(e->Cal->BuscarCeldaFecha(quitado, f, c));
            e->Calendario.grdCalendario->SetSelection(c, f, c, f);
            e->Cal->InvertirSeleccion();
            marcados = DiasMarcados(*e);
            mostrados = DiasMostrados(*e);
            QVERIFY(!marcados.contains(quitado));
            e->cmdModificar->click();
            QVERIFY(e->Exito);
        });
        tablero.CB_modificar_modelo->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{clase});
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(marcados != antes);

        auto actual = AbrirGeneracion(p, "frmModelosABM4", codigo);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(actual->Cal->MascaraDias().mid(5, 1), QString("1"));
        // Every day both editors show is marked alike, but for the day of the
        // month the first editor shows in two years (today a year later),
        // which shares one mark there.
        QSet<QDate> ambos = mostrados & DiasMostrados(*actual);
        QHash<QPair<int, int>, int> veces;
        for (const QDate& d : mostrados)
            ++veces[{d.month(), d.day()}];
        if (clase == QLatin1String("frmModelosABM2"))
            for (auto it = ambos.begin(); it != ambos.end();)
                it = veces.value({it->month(), it->day()}) > 1 ? ambos.erase(it) : std::next(it);
        QVERIFY(ambos.size() > 300);
        const QSet<QDate> vistos = DiasMarcados(*actual) & ambos, esperados = marcados & ambos;
        QStringList distintos;
        for (const QDate& d : (vistos - esperados) + (esperados - vistos))
            distintos << d.toString(Qt::ISODate) + (vistos.contains(d) ? "+" : "-");
        distintos.sort();
        QVERIFY2(distintos.isEmpty(), qPrintable(distintos.join(' ')));
    }
};

ZOLM_PRUEBA(PruebaEditoresAnteriores)
#include "tst_EditoresAnteriores.moc"
