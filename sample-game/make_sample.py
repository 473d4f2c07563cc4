#!/usr/bin/env python3
"""Writes the sample game folder's Bren.cfg and City.cfg as the game keeps them: Shift-JIS
text with CR LF line ends. Run it from anywhere: python3 sample-game/make_sample.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

BREN = """\
#==============================================================
#  Brennick 設定ファイル
#  BrenConfig で変更できる項目と、手で書き換える項目があります。
#==============================================================

# ---- 画面 ----
	ScreenWidth = 640
	ScreenHeight = 480
	FullScreen = TRUE
	StencilDepth16bit = FALSE
	Force16bit = FALSE
	GDIText = TRUE

# ---- 演出 ----
	BULLETCASE = TRUE
	Commentary = 'ON'			# 実況コメンタリーの表示
	SoundVolume = 80			# 効果音の音量（０～１００）

# ---- 操作：ジョイスティックのボタン番号とキー ----
	Trriger( SHOT       )	= ( 3 , 'Z' )			# ショット
	Trriger( JUMP       )	= ( 2 , 'X' )			# ジャンプ
	Trriger( CAMERA     )	= ( 7 , 'SPACE' )			# カメラ移動
	Trriger( TURN_LEFT  )	= ( 5 , 'S' )			# 回転（左）
	Trriger( TURN_RIGHT )	= ( 4 , 'A' )			# 回転（右）

	PlayerName = 'ブレン'			# リプレイに残る名前
"""

CITY = """\
#==============================================================
#  Brennick 街データ
#  このファイルは BrenConfig では変更しません。
#==============================================================
	MapFile = 'city01.map'
	SkyTexture = 'sky_yuugata.bmp'		# 夕方の空

# ---- 建物（名前 , 高さ , 耐久力） ----
	Building( 1 ) = ( '駅ビル' , 120 , 800 )
	Building( 2 ) = ( '商店街' , 30 , 200 )
	Building( 3 ) = ( '給水塔' , 45 , 150 )
"""


def write(name, text):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(text.replace("\n", "\r\n").encode("cp932"))


write("Bren.cfg", BREN)
write("City.cfg", CITY)
