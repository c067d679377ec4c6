#pragma once
// "Comentarios en el Boleto segun el Embarque": the company's stops with the
// comment printed on the tickets that board at each, and the box that edits
// the comment of the stop chosen (250 characters, of which only the first
// 40 are printed unless the company's SERV_SCMA parameter is on).

#include "EdicionPorFila.h"

class CuadroTexto;
class QLabel;
class QTimer;
class vaSpread;

class frmParadasBoletosComentarios : public EdicionPorFila {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmParadasBoletosComentarios(QWidget* padre = nullptr);

    static constexpr int LargoComentario = 250;

    QString Empresa;

    vaSpread* griParadas;
    QLabel* lblComentarios;
    CuadroTexto* txtComentario;
    QLabel* lblCaracteres;
    QLabel* lblMensajeCaracteres;
    QTimer* tmrCaracteres;

    bool Design() override;
    void CargarGrillaParadas();
    void ActualizarContador();
    int SwitchSCMA() const { return m_scma; }
    int ContadorParpadeo() const { return m_parpadeo; }
    void tmrCaracteres_Timer();

protected:
    bool Form_Load() override;
    bool GrabarFila(int fila) override;
    void MostrarFila(int fila) override { CargarComentario(fila); }
    void AlCerrar() override;

private:
    void CargarComentario(int fila);
    void ElegirColumna(int col);
    void Ordenar(int col);

    int m_scma = 0;
    int m_parpadeo = 0;
};
