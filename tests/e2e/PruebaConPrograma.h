#pragma once
// A test class that works in the running program on the demo database: the
// supervisor logged in once for the class's test functions, the main window
// the parent of the windows they open.

#include <QObject>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

#include "Pruebas.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "shell/frmMenuPrincipal.h"

class PruebaConPrograma : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<SesionPrograma> m_sesion;
    QPointer<frmMenuPrincipal> m_menu;

    // Starts the program and logs in; a class that checks more at its start
    // calls it from its own initTestCase.
    void Ingresar()
    {
        m_sesion = std::make_unique<SesionPrograma>();
        m_menu = m_sesion->Ingresar();
        QVERIFY(m_menu);
    }

    // A window made as its caller makes it, loaded and shown, with no message left.
    template <class V>
    std::unique_ptr<V> Abrir(const std::function<void(V&)>& preparar)
    {
        auto v = std::make_unique<V>(m_menu.data());
        preparar(*v);
        if (!v->Cargar() || !Usuario::Mostrar(v.get()))
            return nullptr;
        Pruebas::TomarTextosMostrados();
        return v;
    }

private Q_SLOTS:
    void initTestCase() { Ingresar(); }
    void cleanupTestCase() { m_sesion.reset(); }
};
