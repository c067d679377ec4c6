#pragma once
// The server's sessions as the procedures see them: each connection has a
// code of its own, sesion(), and belongs to the program it runs in, its
// owner, sesion_dueno() ("<machine>|<boot>|<process id>|<process start>").
// A procedure enters the connection in ServidorSesiones before it takes a
// lock in its name; the connection marks its row ended (Fin) when it closes,
// and sesion_viva(code, owner) tells another program whether a session whose
// row is not ended can still be running: its program still runs (a program
// of another machine cannot be looked at and counts as running), and, in
// this program, the connection is still open. So a lock outlives neither its
// connection nor a program that was killed or crashed.

#include <QByteArray>
#include <QByteArrayView>

struct sqlite3;

namespace Servidor {

// The table of the sessions, made with every database.
extern const char* const kTablaSesiones;

// One connection's code, live from its making until Terminar.
class CodigoSesion {
public:
    CodigoSesion();
    ~CodigoSesion();
    CodigoSesion(const CodigoSesion&) = delete;
    CodigoSesion& operator=(const CodigoSesion&) = delete;

    const QByteArray& Codigo() const { return m_codigo; }
    // True once a procedure asked for the code: the connection may have a row.
    bool Usado() const { return m_usado; }
    void MarcarUsado() { m_usado = true; }

private:
    QByteArray m_codigo;
    bool m_usado = false;
};

// This program as the owner of its sessions.
QByteArray DuenoDeEsteProceso();

// Whether a session of that code and owner, whose row is not marked ended, may still be running.
bool SesionViva(QByteArrayView codigo, QByteArrayView dueno);

// sesion(), sesion_dueno() and sesion_viva(code, owner) on a connection of that code.
int RegistrarFuncionesDeSesion(sqlite3* db, CodigoSesion* codigo);

// Marks the session's row ended, when it has one (the connection is closing).
void CerrarSesion(sqlite3* db, const CodigoSesion& codigo);

} // namespace Servidor
